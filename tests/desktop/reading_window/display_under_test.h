#pragma once

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "desktop/reading_window/frm_display.h"
#include "fake_services.h"

namespace rizu::testing {

// The reading window of one test, over a stand-in entry window, with the
// recording services; its printer writes to a PDF file of its own. Open in
// a test class's init(), close in its cleanup().
struct DisplayUnderTest {
  std::unique_ptr<FakeServices> services;
  std::unique_ptr<QWidget> entry;
  QPointer<frmDisplay> window;  // null once the window has deleted itself
  QTemporaryDir dir;

  void Open() {
    services = std::make_unique<FakeServices>();
    services->printing.pdfPath = dir.filePath(QStringLiteral("reading.pdf"));
    QFile::remove(services->printing.pdfPath);
    entry = std::make_unique<QWidget>();
    window = new frmDisplay(services->Bundle(), *entry);
  }

  void Close() {
    delete window.data();
    ProcessDeferredDeletes();
    entry.reset();
    services.reset();
  }
};

}  // namespace rizu::testing
