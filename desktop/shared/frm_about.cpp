/*
 * Builds the About dialog: the icon and the bold name in a header row, a rule, the descriptive
 * texts and the two link labels, and an OK button at the bottom right. Link presses open their
 * pages through the UrlOpeningService given to the constructor, and OK accepts the dialog.
 * ShowModal makes an application-modal instance that deletes itself on closing and returns at
 * once.
 */
#include "desktop/shared/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/shared/click_label.h"
#include "desktop/shared/web_links.h"
#include "desktop/shared/window_style.h"

namespace rizu {
namespace {

constexpr int kIconSize = 48;  // device-independent pixels

// A wrapping, plain-text label for the dialog's fixed texts, read as UTF-8.
QLabel* TextLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

frmAbout::frmAbout(UrlOpeningService& urls, QWidget* parent) : QDialog(parent) {
  StyleWindow(*this);
  picIcon = new QLabel(this);
  picIcon->setPixmap(QIcon(QStringLiteral(":/rizuzidi/rizuzidi.svg")).pixmap(kIconSize, kIconSize));
  Label2 = TextLabel(kWindowCaption, this);
  Label2->setFont(VerdanaFont(12, true));
  Label1 = TextLabel(
      "Veyra Rizu Zidi Zorivuvav gives you an idea about the problems you may have faced in your past life and the "
      "lessons you may have failed to learn. The reading is based on the retrograde planets in your natal chart, "
      "and each retrograde planet stands for different lessons to be learnt.",
      this);
  Label3 = TextLabel(
      "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
      "branded for your website.",
      this);
  // These two are ClickLabels, so they take tab focus and are wired to their pages below.
  lblCoBrand = new ClickLabel(QStringLiteral("Click here for more details."), this);
  lblHomePage = new ClickLabel(QStringLiteral("Click here to visit our forum's web site."), this);
  // The atlas's city list is GeoNames data, whose licence asks for credit.
  lblAtlasCredit = TextLabel(
      "The place search uses the GeoNames city list (geonames.org), licensed under Creative Commons Attribution "
      "4.0 (CC BY 4.0), and the time zone history of the tz database.",
      this);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setDefault(true);

  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  auto* head = new QHBoxLayout;
  head->addWidget(picIcon, 0, Qt::AlignTop);
  // Stretch factor 1 gives the name all the width the icon leaves.
  head->addWidget(Label2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(separator);
  layout->addWidget(Label1);
  layout->addWidget(Label3);
  layout->addWidget(lblCoBrand);
  layout->addWidget(lblHomePage);
  layout->addWidget(lblAtlasCredit);
  layout->addLayout(buttons);
  // About sixty average characters of the label font wide, so the wrapped texts do not fold into a
  // narrow column.
  setMinimumWidth(Label1->fontMetrics().averageCharWidth() * 60);

  NameControls({{this, "frmAbout"},
                {picIcon, "picIcon"},
                {Label2, "Label2"},
                {Label1, "Label1"},
                {Label3, "Label3"},
                {lblCoBrand, "lblCoBrand"},
                {lblHomePage, "lblHomePage"},
                {lblAtlasCredit, "lblAtlasCredit"},
                {cmdOK, "cmdOK"}});

  // Enter presses OK and Escape closes, whatever the links before it in
  // the tab order would take.
  setTabOrder(lblCoBrand, lblHomePage);
  setTabOrder(lblHomePage, cmdOK);
  // OK takes the first focus instead of the co-brand link.
  cmdOK->setFocus(Qt::OtherFocusReason);

  // The lambdas hold `urls` by reference, so the service must outlive the dialog.
  connect(lblHomePage, &ClickLabel::clicked, this, [&urls] { OpenWebLink(urls, WebLink::HomePage); });
  connect(lblCoBrand, &ClickLabel::clicked, this, [&urls] { OpenWebLink(urls, WebLink::CoBrandPage); });
  // Accepting closes the dialog; a box opened by ShowModal then deletes itself.
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// show() returns at once; the returned pointer stays valid only until the user closes the box,
// when WA_DeleteOnClose deletes it.
frmAbout* frmAbout::ShowModal(UrlOpeningService& urls, QWidget* owner) {
  auto* about = new frmAbout(urls, owner);
  about->setAttribute(Qt::WA_DeleteOnClose);
  about->setWindowModality(Qt::ApplicationModal);
  about->show();
  return about;
}

}  // namespace rizu
