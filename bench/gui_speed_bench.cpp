// Speed of the desktop program as the user feels it: from the calculate
// press to the reading shown, from the atlas dialog's opening to its first
// results shown, and from process start to the entry window shown. Runs on
// the offscreen platform unless another one is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QWindow>
#include <chrono>
#include <cstring>

#include "desktop/program/default_services.h"
#include "desktop/shared/app_services.h"
#include "desktop/program/desktop_program.h"
#include "desktop/reading_window/frm_display.h"
#include "core/command/calculate_command.h"
#include "core/places/place_atlas.h"
#include "desktop/entry_window/frm_main.h"
#include "desktop/entry_window/place_search_dialog.h"

namespace {

constexpr const char* kStartupChild = "--startup-child";

void WaitUntilShown(QWidget& window) {
  while (!window.windowHandle() || !window.windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the first paint
}

void BM_CalculatePressToReadingShown(benchmark::State& state) {
  // The measured path shows no message, prints nothing and opens no page.
  rizu::DefaultServices services;
  rizu::CalculateCommand command;
  rizu::frmMain entry(services.Bundle(), command);
  entry.show();
  WaitUntilShown(entry);
  entry.txtName->setText(QStringLiteral("Ann Smith"));
  entry.cboDate->setCurrentIndex(13);
  entry.cboMonth->setCurrentIndex(6);
  entry.cboYear->setCurrentIndex(75);
  for (QLineEdit* box : {entry.txtLatD, entry.txtLatM, entry.txtLonD, entry.txtLonM}) box->setText("40");
  for (QLineEdit* box : {entry.txtCity, entry.txtState, entry.txtCountry}) box->setText("York");

  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    entry.cmdCalculate->click();
    QPointer<rizu::frmDisplay> display = entry.ReadingWindow();
    WaitUntilShown(*display);
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);

    display->cmdBack->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_CalculatePressToReadingShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// The location button's dialog searches the phrase of the entry window as
// it opens; the first iteration is the process's first search.
void BM_AtlasDialogOpenToResultsShown(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    rizu::PlaceSearchDialog dialog(
        rizu::PlaceSearchRequest{"Springfield Illinois USA Latitude Longitude", "https://example.org/",
                                 rizu::LocalDateTime{1967, 10, 23, 14, 30}},
        &rizu::CompiledAtlas(), {});
    dialog.show();
    WaitUntilShown(dialog);
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
    const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tblMatches"));
    if (table == nullptr || table->rowCount() == 0) {
      state.SkipWithError("the dialog showed no results");
      break;
    }
  }
}
BENCHMARK(BM_AtlasDialogOpenToResultsShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The whole process: start, Qt set-up, the single-instance rule, the entry
// window built, filled and shown.
void BM_StartToEntryWindowShown(benchmark::State& state) {
  QTemporaryDir dir;
  const QString lockPath = dir.filePath(QStringLiteral("bench.lock"));
  for (auto _ : state) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartupChild), lockPath});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
      state.SkipWithError("start-up child failed");
      break;
    }
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
  }
}
BENCHMARK(BM_StartToEntryWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The measured child: the desktop program's start-up, ended once the entry
// window is on screen.
int RunStartupChild(int argc, char** argv) {
  QApplication app(argc, argv);
  rizu::DefaultServices services;
  rizu::DesktopProgram program(services.Bundle(), QString::fromLocal8Bit(argv[2]));
  if (!program.StartApplication()) return 1;
  WaitUntilShown(*program.EntryWindow());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::strcmp(argv[1], kStartupChild) == 0) return RunStartupChild(argc, argv);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
