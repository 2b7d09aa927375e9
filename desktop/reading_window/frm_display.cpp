/*
 * Builds the reading window, fills it for one birth record, and handles its printing, calendar,
 * Back and Exit actions. SetBirth stores the owner, the owner line and a calendar page (picture,
 * title and words), which both the Print and the calendar button then use. Print asks
 * services_.printing for a printer and passes the box's document, or only its selection, to
 * PrintReadingSafely; a PrintError becomes a critical message. Back shows the entry window and
 * sets goingBack_ before it closes, so closeEvent leaves the program running; every other way of
 * closing calls services_.shutdown(). The window deletes itself once closed.
 */
#include "desktop/reading_window/frm_display.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/shared/click_label.h"
#include "desktop/shared/frm_about.h"
#include "desktop/shared/window_style.h"
#include "desktop/calendar_window/frm_calendar.h"
#include "desktop/reading_window/reading_box.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu {
namespace {

constexpr double kButtonPointSize = 8.25;
constexpr int kReadingWidthChars = 90;   // the box's width in average characters
constexpr int kReadingHeightLines = 40;  // and its height in lines
constexpr int kMinimumLines = 6;

// Every button gets the same bold Verdana; the caption's "&" marks the Alt key letter.
QPushButton* Button(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setFont(VerdanaFont(kButtonPointSize, true));
  return button;
}

constexpr double kOwnerPointSize = 9;
// What the reading rests on, for whoever meets the word for the first time.
constexpr const char* kRetrogradeMeaning =
    "A planet is retrograde when, seen from the Earth, it seems to move backwards through the stars for a while. "
    "Each planet that was retrograde on the day of birth stands for a lesson carried over from a past life.";

}  // namespace

frmDisplay::frmDisplay(AppServices services, QWidget& entryWindow)
    : QMainWindow(nullptr), services_(std::move(services)), entryWindow_(entryWindow) {
  // The object is deleted after it closes, so goingBack_, owner_ and the calendar page never carry
  // over to the next reading window.
  setAttribute(Qt::WA_DeleteOnClose);
  StyleWindow(*this);

  auto* central = new QWidget(this);
  setCentralWidget(central);
  Label14 = BuildForumLabel(central, services_.urls);
  lblOwner = new QLabel(central);
  lblOwner->setWordWrap(true);
  // Plain text, so a name holding "<" or "&" is shown as typed rather than read as markup.
  lblOwner->setTextFormat(Qt::PlainText);
  lblOwner->setFont(VerdanaFont(kOwnerPointSize));
  RTB = new ReadingBox(central);
  const QFontMetrics metrics(RTB->font());
  // Half the preferred width and six lines: with an average character width of 7 and a line
  // spacing of 15 pixels, the box can shrink to 315 by 90 pixels.
  RTB->setMinimumSize(metrics.averageCharWidth() * kReadingWidthChars / 2, metrics.lineSpacing() * kMinimumLines);
  cmdPrint = Button("&Print", central);
  cmdExit = Button("&Exit", central);
  cmdBack = Button("&Back", central);
  cmdCalendar = Button("Retrograde &calendar", central);
  // Stays disabled until SetBirth finds a real date and gets a calendar picture.
  cmdCalendar->setEnabled(false);
  const BrandFrame brand = BuildBrandFrame(central, services_.urls, CobrandText(2));
  Frame5 = brand.frame;
  lblCobrand = brand.lblCobrand;
  lblFullBrand = brand.lblFullBrand;

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdExit);
  buttons->addWidget(cmdBack);
  buttons->addWidget(cmdCalendar);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(Label14);
  layout->addWidget(lblOwner);
  layout->addWidget(RTB, 1);
  layout->addLayout(buttons);
  layout->addWidget(Frame5);

  // Reading order: the forum link, the reading, the buttons left to right,
  // the promotional links. The reading has the focus when the window
  // opens, so the keys scroll it and a screen reader reads it first.
  setTabOrder(Label14, RTB);
  setTabOrder(RTB, cmdPrint);
  setTabOrder(cmdPrint, cmdExit);
  setTabOrder(cmdExit, cmdBack);
  setTabOrder(cmdBack, lblFullBrand);
  setTabOrder(lblFullBrand, lblCobrand);
  RTB->setFocus(Qt::OtherFocusReason);

  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuBack = mnuFile->addAction(QStringLiteral("&Back"));
  mnuSep1 = mnuFile->addSeparator();
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
  // The About entry of the link menus opens this window's About box.
  links = AddLinkMenus(*menuBar(), services_.urls, QStringLiteral("&Donate"), [this] { mnuAbout_Click(); });
  // Index 0 and 1 of links.helpSeparators are named, so AddLinkMenus has to provide at least two
  // separators.
  NameControls({{this, "frmDisplay"},
                {Label14, "Label14"},
                {lblOwner, "lblOwner"},
                {RTB, "RTB"},
                {cmdPrint, "cmdPrint"},
                {cmdExit, "cmdExit"},
                {cmdBack, "cmdBack"},
                {cmdCalendar, "cmdCalendar"},
                {Frame5, "Frame5"},
                {mnuFile, "mnuFile"},
                {mnuBack, "mnuBack"},
                {mnuSep1, "mnuSep1"},
                {mnuExit, "mnuExit"},
                {links.helpSeparators[0], "mnuSep2"},
                {links.helpSeparators[1], "mnuSep3"}});

  // As large as the reading wants, as far as the screen allows.
  resize(FittedSize(*this, QSize(metrics.averageCharWidth() * kReadingWidthChars,
                                 metrics.lineSpacing() * kReadingHeightLines)));

  EnterPressesFocusedButton(*this);
  connect(cmdPrint, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
  connect(cmdCalendar, &QPushButton::clicked, this, &frmDisplay::cmdCalendar_Click);
  connect(mnuBack, &QAction::triggered, this, &frmDisplay::mnuBack_Click);
  connect(mnuExit, &QAction::triggered, this, &frmDisplay::mnuExit_Click);
}

// The position is read before show(), while it still holds the place where the entry window stood.
void frmDisplay::cmdBack_Click() {
  // A window manager may place a window anew when it is shown again: put
  // the entry window back where it stood.
  const QPoint place = entryWindow_.pos();
  entryWindow_.show();
  // windowHandle() is null while the widget has no native window yet; move() then places it
  // instead.
  if (QWindow* window = entryWindow_.windowHandle()) {
    window->setFramePosition(place);  // asks again even where Qt thinks it is there
  } else {
    entryWindow_.move(place);
  }
  // close() calls closeEvent at once, so the flag has to be set first, or the program would end
  // instead of going back.
  goingBack_ = true;
  close();
}

// The menu entry does exactly what the button does.
void frmDisplay::mnuBack_Click() { cmdBack_Click(); }

void frmDisplay::cmdExit_Click() { close(); }

// Like cmdExit_Click, closes without goingBack_, so closeEvent ends the program.
void frmDisplay::mnuExit_Click() { close(); }

void frmDisplay::SetBirth(const BirthRecord& record) {
  owner_ = OwnerOfRecord(record);
  const QString whose = QString::fromStdString(OwnerLine(owner_));
  lblOwner->setText(whose + QStringLiteral("\n") + QString::fromUtf8(kRetrogradeMeaning));
  // A screen reader starts at the reading: it hears whose reading it is too.
  RTB->setAccessibleDescription(whose);
  // Cleared first, so a record without a valid date keeps no picture from an earlier call.
  calendarPage_ = {};
  if (IsValidDate(record.Year, record.Month, record.Day)) {
    const RetrogradeCalendar calendar = BirthCalendar({record.Year, record.Month, record.Day});
    calendarPage_.svg = QByteArray::fromStdString(CalendarSvg(calendar));
    calendarTitle_ = QString::fromStdString(CalendarTitle(calendar));
    calendarPage_.description = QString::fromStdString(CalendarDescription(calendar));
  }
  // The button is enabled only when a picture was made.
  cmdCalendar->setEnabled(!calendarPage_.svg.isEmpty());
}

void frmDisplay::cmdPrint_Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ReadingDocumentTitle(owner_));
  printer.setCreator(QString::fromUtf8(kWindowCaption));
  const QTextCursor cursor = RTB->textCursor();
  const bool selection = cursor.hasSelection();
  // When ChoosePrinter returns false, nothing is printed.
  if (!services_.printing.ChoosePrinter(printer, selection, ProposedPdfFile(owner_), this)) return;
  const QTextDocumentFragment fragment = cursor.selection();
  // Only the selection is printed when there is one and the chosen range is Selection; with a null
  // fragment the whole reading is printed, along with the calendar page.
  const bool onlySelection = selection && printer.printRange() == QPrinter::Selection;
  try {
    // Only PrintError is caught and shown; any other exception passes on to the caller.
    PrintReadingSafely(printer, *RTB->document(), onlySelection ? &fragment : nullptr, owner_, calendarPage_);
  } catch (const PrintError& e) {
    services_.messages.Show(this, e.Message(), MessageIcon::Critical);
  }
}

// The QPointer is reset to null when the calendar window is destroyed, so this returns null once
// it is gone.
frmCalendar* frmDisplay::CalendarWindow() const { return calendar_.data(); }

void frmDisplay::cmdCalendar_Click() {
  if (calendarPage_.svg.isEmpty()) return;
  // Made once, as a child of this window, so it goes when this window is deleted; later clicks
  // show the same window again, or a new one if it was destroyed.
  if (!calendar_) calendar_ = new frmCalendar(calendarPage_.svg, calendarTitle_, calendarPage_.description, this);
  calendar_->show();
  calendar_->raise();
  calendar_->activateWindow();
}

void frmDisplay::mnuAbout_Click() { frmAbout::ShowModal(services_.urls, this); }

void frmDisplay::closeEvent(QCloseEvent* event) {
  // Always accepted: nothing here keeps the window open.
  event->accept();
  if (!goingBack_) services_.shutdown();
}

}  // namespace rizu
