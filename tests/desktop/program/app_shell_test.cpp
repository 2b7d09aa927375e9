// The application shell: start-up with its single-instance rule, shutdown,
// the web links, the place search, the print dialog set-up and the About box.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPalette>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "desktop/shared/click_label.h"
#include "desktop/program/desktop_program.h"
#include "desktop/shared/frm_about.h"
#include "desktop/shared/place_search_service.h"
#include "desktop/shared/print_service.h"
#include "desktop/shared/shutdown.h"
#include "desktop/program/single_instance.h"
#include "desktop/shared/web_links.h"
#include "desktop/shared/window_style.h"
#include "desktop/reading_window/frm_display.h"
#include "desktop/entry_window/frm_main.h"
#include "fake_services.h"

using namespace rizu;
using rizu::testing::FakeServices;
using rizu::testing::ProcessDeferredDeletes;

namespace {

// When main gets this argument followed by a path, the test binary runs as a lock-holding child
// process instead of running the tests.
constexpr const char* kHoldLockArgument = "--hold-lock";

// Another process of the program holding the lock until it is killed.
class LockHolder {
 public:
  // Starts this same executable in hold-lock mode; the child prints "locked" only after it has
  // taken the lock.
  explicit LockHolder(const QString& lockPath) {
    process_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldLockArgument), lockPath});
  }
  // Killing in the destructor means a failed check leaves no stray child holding the lock.
  ~LockHolder() { Crash(); }
  bool WaitUntilLocked() {
    // Waits up to 10 seconds for the first output. A refused child exits with status 2 and prints
    // nothing, so this returns false.
    return process_.waitForReadyRead(10000) && process_.readAllStandardOutput().startsWith("locked");
  }
  // Ends the holder the way a crash does: no clean-up runs.
  void Crash() {
    // An ended child is left alone. kill sends SIGKILL on Unix, so the child runs no clean-up and
    // its lock file stays.
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

}  // namespace

// dir_ lives as long as the test object, so each lock path LockPath builds from it stays in one
// private temporary directory.
class AppShellTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString LockPath(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private slots:
  void secondInstanceRefusedThenStaleLockRecovered() {
    const QString path = LockPath("crash.lock");
    LockHolder holder(path);
    QVERIFY(holder.WaitUntilLocked());

    FakeServices services;
    SingleInstance second(path);
    // While the child holds the lock, a second instance is refused with exactly one Information
    // message.
    QVERIFY(!ApplySingleInstanceRule(second, services.messages));
    QCOMPARE(services.messages.shown.size(), std::size_t{1});
    QCOMPARE(services.messages.shown[0].text, QStringLiteral("Application is already running"));
    QCOMPARE(services.messages.shown[0].icon, MessageIcon::Information);

    // The file survives the crash, yet the next instance acquires the lock. The rule therefore
    // depends on a live holder, not on the file existing.
    holder.Crash();
    QVERIFY(QFile::exists(path));  // the crashed instance left its lock behind
    SingleInstance next(path);
    QVERIFY(ApplySingleInstanceRule(next, services.messages));
    // The count is still one, so a successful start shows nothing.
    QCOMPARE(services.messages.shown.size(), std::size_t{1});  // no new message
  }

  // Two programs on one lock path, each with its own fakes, so the refusal message is seen on the
  // second one's fake only.
  void secondProgramInTheSameSessionShowsNoWindow() {
    const QString path = LockPath("program.lock");
    FakeServices firstServices;
    DesktopProgram first(firstServices.Bundle(), path);
    QVERIFY(first.StartApplication());
    QVERIFY(first.EntryWindow() && first.EntryWindow()->isVisible());
    QVERIFY(firstServices.messages.shown.empty());

    FakeServices secondServices;
    DesktopProgram second(secondServices.Bundle(), path);
    // The refused program creates no entry window at all.
    QVERIFY(!second.StartApplication());
    QVERIFY(!second.EntryWindow());
    QCOMPARE(secondServices.messages.shown.size(), std::size_t{1});
    QCOMPARE(secondServices.messages.shown[0].text, QStringLiteral("Application is already running"));
    QVERIFY(first.EntryWindow()->isVisible());  // the first one is untouched
  }

  // A lock file that cannot be written says nothing about another
  // instance: the program starts, without the "already running" notice.
  void unwritableLockDoesNotStopTheProgram_data() {
    QTest::addColumn<QString>("lockPath");
    // The first row's path has a parent directory that does not exist; the second runs through a
    // regular file, created in the test body.
    QTest::newRow("missing directory") << dir_.filePath(QStringLiteral("no-such-dir/program.lock"));
    QTest::newRow("path through a file") << dir_.filePath(QStringLiteral("plain-file/program.lock"));
  }

  void unwritableLockDoesNotStopTheProgram() {
    QFETCH(QString, lockPath);
    // Opening for writing creates the plain file before each row, even though only the second row
    // needs it.
    QFile plain(dir_.filePath(QStringLiteral("plain-file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    FakeServices services;
    DesktopProgram program(services.Bundle(), lockPath);
    QVERIFY(program.StartApplication());
    QVERIFY(program.EntryWindow() && program.EntryWindow()->isVisible());
    QCOMPARE(services.messages.shown.size(), std::size_t{0});
  }

  void defaultLockLivesInTheRuntimeDirectory() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(!runtime.isEmpty());
    // The default lock's directory must be the runtime location itself; the QVERIFY above fails
    // where no runtime directory exists.
    QCOMPARE(QFileInfo(DefaultLockPath()).absolutePath(), QFileInfo(runtime).absoluteFilePath());
  }

  // Whatever a lock file holds, and whatever stands at its path, a lock
  // that no running instance holds never blocks the start; and the rule
  // still holds for the next start.
  void unreadableLockDoesNotBlock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("garbage") << QStringLiteral("garbage");
    QTest::newRow("other host") << QStringLiteral("other host");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("symlink") << QStringLiteral("symlink");
    QTest::newRow("dangling symlink") << QStringLiteral("dangling symlink");
    QTest::newRow("pipe") << QStringLiteral("pipe");
  }

  void unreadableLockDoesNotBlock() {
    QFETCH(QString, kind);
    // A fresh temporary directory per row keeps the kinds from colliding.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program.lock"));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QByteArray targetText = "a file the lock must not touch\n";
    const auto write = [](const QString& file, const QByteArray& text) {
      QFile f(file);
      return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    if (kind == QLatin1String("empty")) QVERIFY(write(path, {}));
    // The explicit length of 15 keeps the embedded zero byte in the written data.
    if (kind == QLatin1String("garbage")) QVERIFY(write(path, QByteArray("\xff\x00garbage\n-17\n", 15)));
    // The file's contents name some other host.
    if (kind == QLatin1String("other host")) QVERIFY(write(path, "1\nrizuzidi\nsome-other-host\n"));
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkpath(path));
    if (kind == QLatin1String("symlink")) {
      QVERIFY(write(target, targetText));
      QVERIFY(QFile::link(target, path));
    }
    // The target file is never created, so the link dangles.
    if (kind == QLatin1String("dangling symlink")) QVERIFY(QFile::link(target, path));
    // mkfifo puts a named pipe at the lock path.
    if (kind == QLatin1String("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    FakeServices services;
    // Whatever stood at the path, the first start succeeds without a message.
    DesktopProgram first(services.Bundle(), path);
    QVERIFY(first.StartApplication());
    QVERIFY(services.messages.shown.empty());
    // A second start in the meantime is refused: the rule still works.
    DesktopProgram second(services.Bundle(), path);
    // The second start on the same path is refused with one message, proving the first really took
    // a working lock.
    QVERIFY(!second.StartApplication());
    QCOMPARE(services.messages.shown.size(), std::size_t{1});
    // A symlink is never followed: what it points at is left as it was.
    if (kind == QLatin1String("symlink")) {
      QFile f(target);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), targetText);
    }
    // Following the dangling link would have created the target file.
    if (kind == QLatin1String("dangling symlink")) QVERIFY(!QFileInfo::exists(target));
  }

  // Several starts at the same moment: exactly one holds the lock.
  void simultaneousStartsGiveOneHolder() {
    const QString path = LockPath("race.lock");
    // Four children start at once on one lock path.
    constexpr int kStarts = 4;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
      starts.push_back(std::make_unique<QProcess>());
      starts.back()->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldLockArgument), path});
    }
    int holders = 0, refused = 0;
    for (auto& p : starts) {
      QVERIFY(p->waitForStarted(10000));
      // A holder prints "locked" within 5 seconds; any other child is waited for.
      if (p->waitForReadyRead(5000) && p->readAllStandardOutput().startsWith("locked")) {
        ++holders;
      } else {
        p->waitForFinished(10000);  // false when it has ended already
        // Only a normal exit with status 2, main's refusal code, counts as refused, so a crash or
        // hang counts as neither and breaks the totals.
        if (p->state() == QProcess::NotRunning && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 2) {
          ++refused;
        }
      }
    }
    QCOMPARE(holders, 1);
    QCOMPARE(refused, kStarts - 1);
    // Every child is killed, the holder included, so no process outlives the test.
    for (auto& p : starts) {
      p->kill();
      p->waitForFinished(10000);
    }
  }

  // Without a runtime directory the lock goes to a folder of this user
  // alone inside the shared temporary folder, never to a shared name; a
  // folder there that someone else could have planted is not used.
  void fallbackLockIsPerUser() {
    QTemporaryDir temp;
    const QString runtime = dir_.path();
    // With a runtime directory, the lock file goes directly inside it.
    QCOMPARE(LockPathIn(runtime, temp.path()), QDir(runtime).filePath(QStringLiteral("rizuzidi.lock")));

    // Without one, the folder inside the temporary directory carries the user's numeric uid.
    const QString folder = temp.filePath(QStringLiteral("rizuzidi-%1").arg(::getuid()));
    const QString path = LockPathIn(QString(), temp.path());
    QCOMPARE(path, QDir(folder).filePath(QStringLiteral("rizuzidi.lock")));
    // Group write, other write and other read must all be clear on that folder.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther),
             QFileDevice::Permissions{});
    SingleInstance instance(path);
    QVERIFY(instance.TryAcquire());

    QTemporaryDir planted;
    const QString plantedFolder = planted.filePath(QStringLiteral("rizuzidi-%1").arg(::getuid()));
    // A symbolic link planted under the expected folder name makes LockPathIn give an empty path.
    QVERIFY(QFile::link(dir_.path(), plantedFolder));
    QCOMPARE(LockPathIn(QString(), planted.path()), QString());
    QVERIFY(QFile::remove(plantedFolder));
    // A real directory under that name, writable by group and others, is refused too.
    QVERIFY(QDir().mkpath(plantedFolder));
    QVERIFY(QFile::setPermissions(plantedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::WriteGroup | QFile::WriteOther | QFile::ExeOther));
    QCOMPARE(LockPathIn(QString(), planted.path()), QString());

    // No usable path at all: the program starts, without the rule.
    FakeServices services;
    // With an empty lock path, the program still starts and shows no message.
    DesktopProgram program(services.Bundle(), QString());
    QVERIFY(program.StartApplication());
    QVERIFY(services.messages.shown.empty());
  }

  void shutdownUnloadsEveryWindow() {
    FakeServices services;
    int shutdowns = 0;
    AppServices bundle = services.Bundle();
    // The bundle's shutdown counts each call and then shuts the application down itself.
    bundle.shutdown = [&shutdowns] {
      ++shutdowns;
      ShutdownApplication();
    };
    CalculateCommand command([] { return CivilDate{2026, 1, 1}; });
    // QPointer turns null when the window is deleted, which is how the deletion is checked after
    // the deferred deletes run.
    QPointer<frmMain> entry = new frmMain(bundle, command);
    entry->setAttribute(Qt::WA_DeleteOnClose);
    entry->show();
    entry->txtName->setText(QStringLiteral("Ann"));
    // Filling the name, coordinates and place lets Calculate open the reading window and hide the
    // entry window.
    for (QLineEdit* box : {entry->txtLatD, entry->txtLatM, entry->txtLonD, entry->txtLonM}) box->setText("1");
    for (QLineEdit* box : {entry->txtCity, entry->txtState, entry->txtCountry}) box->setText("X");
    entry->cmdCalculate->click();
    QPointer<frmDisplay> display = entry->ReadingWindow();
    QVERIFY(display && display->isVisible() && !entry->isVisible());

    // Runs the shutdown, then the deferred deletes.
    ShutdownApplication();
    ProcessDeferredDeletes();
    QVERIFY(!entry);  // the hidden entry window too
    QVERIFY(!display);
    QCOMPARE(shutdowns, 2);  // each window's close handling asked, and was passed over
  }

  // Every link must be a valid https URL on the same host as the site address.
  void webLinksShareOneHttpsDomain() {
    const QList<WebLink> links{WebLink::HelpPage,   WebLink::HomePage,      WebLink::DownloadPage,
                               WebLink::DonatePage, WebLink::FullBrandPage, WebLink::CoBrandPage};
    QSet<QUrl> distinct;
    for (WebLink link : links) {
      const QUrl url = WebLinkAddress(link);
      QVERIFY2(url.isValid() && url.scheme() == "https", qPrintable(url.toString()));
      QCOMPARE(url.host(), QUrl(SiteAddress()).host());
      distinct.insert(url);
    }
    // No two of the links may share a URL.
    QCOMPARE(distinct.size(), links.size());
    FakeServices services;
    // OpenWebLink hands the URL service exactly the address WebLinkAddress gives.
    OpenWebLink(services.urls, WebLink::DonatePage);
    QCOMPARE(services.urls.opened, QList<QUrl>{WebLinkAddress(WebLink::DonatePage)});
  }

  void webSearchEncodesHostilePhrases_data() {
    QTest::addColumn<QString>("phrase");
    // Each phrase holds characters with a meaning in a URL query, or non-ASCII text or leading
    // blanks.
    QTest::newRow("plain") << "Paris Ile France Latitude Longitude";
    QTest::newRow("ampersand") << "Rock & Roll AL USA Latitude Longitude";
    QTest::newRow("hash") << "Apt #4 X Y Latitude Longitude";
    QTest::newRow("question mark") << "Why? X Y Latitude Longitude";
    QTest::newRow("plus and equals") << "A+B=C X Y Latitude Longitude";
    QTest::newRow("percent") << "100% X Y Latitude Longitude";
    QTest::newRow("non-ASCII") << QStringLiteral("Z\u00fcrich S\u00e3o Paulo \u5317\u4eac Latitude Longitude");
    QTest::newRow("leading blanks") << "   X Y Latitude Longitude";
  }

  void webSearchEncodesHostilePhrases() {
    QFETCH(QString, phrase);
    FakeServices services;
    WebPlaceSearch search(services.urls);
    // The web search always returns an empty optional, applying nothing, and opens exactly one
    // URL.
    QVERIFY(!search.Search({phrase.toStdString(), SiteAddress().toStdString(), std::nullopt}, nullptr));
    QCOMPARE(services.urls.opened.size(), 1);
    const QUrl url = services.urls.opened[0];
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QVERIFY(url.fragment().isEmpty());
    // Each query value decodes back to exactly what was handed over: the
    // phrase's & # ? + = cannot end it or start another item.
    const QList<QByteArray> items = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    QCOMPARE(items.size(), 2);
    QVERIFY2(items[0].startsWith("q="), items[0].constData());
    // The decoded q value must equal the phrase exactly, leading blanks and non-ASCII text
    // included.
    QCOMPARE(QUrl::fromPercentEncoding(items[0].mid(2)), phrase);
    QVERIFY2(items[1].startsWith("t="), items[1].constData());
    QCOMPARE(QUrl::fromPercentEncoding(items[1].mid(2)), SiteAddress());
  }

  void printDialogOffersTheSelection_data() {
    QTest::addColumn<bool>("selection");
    QTest::newRow("with a selection") << true;
    QTest::newRow("without") << false;
  }

  void printDialogOffersTheSelection() {
    QFETCH(bool, selection);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The selection option follows the flag, a page range is never offered, and the offered
    // selection is preselected.
    ConfigurePrintDialog(dialog, selection);
    QCOMPARE(dialog.testOption(QAbstractPrintDialog::PrintSelection), selection);
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    QCOMPARE(dialog.printRange(), selection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
  }

  // --help and --version answer on the terminal; anything else starts the
  // window (options of the window system are the window system's).
  void commandLineAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("output");  // the whole output, or its first line for help
    // The version answer is compared as the whole output, trailing newline included.
    QTest::newRow("--version") << QStringList{"rizuzidi", "--version"} << true << "rizuzidi 1.20\n";
    QTest::newRow("-v") << QStringList{"rizuzidi", "-v"} << true << "rizuzidi 1.20\n";
    QTest::newRow("--help") << QStringList{"rizuzidi", "--help"} << true << "Usage: rizuzidi [options]";
    QTest::newRow("-h") << QStringList{"rizuzidi", "-h"} << true << "Usage: rizuzidi [options]";
    // A window-system option with its value before --help does not stop the answer.
    QTest::newRow("help after a window-system option")
        << QStringList{"rizuzidi", "-platform", "xcb", "--help"} << true << "Usage: rizuzidi [options]";
    // Nothing is answered and nothing is written, so the caller goes on to start the window.
    QTest::newRow("nothing") << QStringList{"rizuzidi"} << false << "";
    QTest::newRow("window-system option") << QStringList{"rizuzidi", "-style", "fusion"} << false << "";
  }

  void commandLineAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, answered);
    QFETCH(QString, output);
    std::ostringstream out;
    // status holds the exit code only when the command line was answered on the terminal.
    const std::optional<int> status = AnswerCommandLine(arguments, out);
    QCOMPARE(status.has_value(), answered);
    const QString text = QString::fromStdString(out.str());
    if (!answered) {
      QVERIFY(text.isEmpty());
    } else if (output.startsWith("Usage:")) {
      QCOMPARE(*status, 0);
      QCOMPARE(text.section('\n', 0, 0), output);
      // The help must carry the program's title with its version and mention --version.
      QVERIFY2(text.contains("Veyra Rizu Zidi Zorivuvav v1.20") && text.contains("--version"), qPrintable(text));
    } else {
      QCOMPARE(*status, 0);
      QCOMPARE(text, output);
    }
  }

  // The desktop entry is found by its name (the application id) and by
  // the window class (StartupWMClass), both the ones the program sets.
  void desktopEntryMatchesTheProgram() {
    // SetApplicationIdentity sets the application name and the desktop file name that the checks
    // below read.
    SetApplicationIdentity();
    // RIZU_DESKTOP_FILE is the desktop entry's path, given at build time.
    QFile entry(QStringLiteral(RIZU_DESKTOP_FILE));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QCOMPARE(QFileInfo(entry).fileName(), QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + QCoreApplication::applicationName()));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + QGuiApplication::desktopFileName()));
  }

  // One look on every desktop: whatever the desktop's colours, the
  // program's own dialogs, menus and lists get the windows' light colours.
  void oneLightLookForEveryWindow() {
    // A dark application palette is forced before the start.
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    FakeServices services;
    DesktopProgram program(services.Bundle(), LockPath("look.lock"));
    QVERIFY(program.StartApplication());
    const QColor grey = LightWindowPalette().color(QPalette::Window);
    QMenu menu;
    QDialog dialog;
    // The menu and the dialog are created after StartApplication, so the light palette must also
    // reach widgets made later.
    for (QWidget* w : std::initializer_list<QWidget*>{&menu, &dialog, program.EntryWindow()}) {
      QCOMPARE(w->palette().color(QPalette::Window), grey);
      QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
  }

  void aboutBoxContentsAndLinks() {
    FakeServices services;
    QWidget owner;
    owner.show();
    // The returned box is watched by a QPointer so its deletion after OK can be checked.
    QPointer<frmAbout> about = frmAbout::ShowModal(services.urls, &owner);
    QCOMPARE(about->windowTitle(), QStringLiteral("Veyra Rizu Zidi Zorivuvav v1.20"));
    QCOMPARE(about->Label2->text(), QStringLiteral("Veyra Rizu Zidi Zorivuvav v1.20"));
    QVERIFY(about->Label1->text().startsWith(
        "Veyra Rizu Zidi Zorivuvav gives you an idea about the problems you may have faced in your past life and "
        "the lessons you may have failed to learn."));
    QCOMPARE(about->Label3->text(), QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                                   "and make money online. Get this software fully branded for "
                                                   "your website."));
    QCOMPARE(about->lblCoBrand->text(), QStringLiteral("Click here for more details."));
    QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
    QVERIFY(!about->picIcon->pixmap().isNull());
    // The box blocks every window of the application, not only its owner.
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);

    const QString problem = rizu::testing::NameDiscrepancy(
        *about, {{about.data(), "frmAbout"},
                 {about->picIcon, "picIcon"},
                 {about->Label2, "Label2"},
                 {about->Label1, "Label1"},
                 {about->Label3, "Label3"},
                 {about->lblCoBrand, "lblCoBrand"},
                 {about->lblHomePage, "lblHomePage"},
                 {about->cmdOK, "cmdOK"}});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // OK has the focus; Tab goes on through the links in their order.
    QApplication::setActiveWindow(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    // TabChain's default limit of 60 presses is far more than this box needs.
    const QList<QWidget*> chain = rizu::testing::TabChain();
    QVERIFY2(chain == (QList<QWidget*>{about->cmdOK, about->lblCoBrand, about->lblHomePage}),
             qPrintable(rizu::testing::Names(chain)));

    // Clicks on the two link labels must open the home page and then the co-brand page, in click
    // order.
    QTest::mouseClick(about->lblHomePage, Qt::LeftButton);
    QTest::mouseClick(about->lblCoBrand, Qt::LeftButton);
    QCOMPARE(services.urls.opened,
             (QList<QUrl>{WebLinkAddress(WebLink::HomePage), WebLinkAddress(WebLink::CoBrandPage)}));
    // OK closes the box, and after the deferred deletes the QPointer is null, so the box deletes
    // itself on close.
    about->cmdOK->click();
    ProcessDeferredDeletes();
    QVERIFY(!about);
  }
};

int main(int argc, char** argv) {
  // Exactly two arguments, the first being the hold-lock flag, switch the binary into child mode
  // with no GUI.
  if (argc == 3 && std::strcmp(argv[1], kHoldLockArgument) == 0) {
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    // Exit status 2 is the refusal code the parent tests count.
    if (!instance.TryAcquire()) return 2;
    std::puts("locked");
    // Flushing right away lets the parent's waitForReadyRead see "locked" despite pipe buffering.
    std::fflush(stdout);
    // pause returns only after a signal handler runs, so the loop keeps the lock until the parent
    // kills the process.
    for (;;) pause();
  }
  // Otherwise the binary runs the test slots under a full QApplication with the given arguments.
  QApplication app(argc, argv);
  AppShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_shell_test.moc"
