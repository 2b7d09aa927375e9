// The reading box and the window system's primary selection. Runs on a real
// X server (xvfb), as the offscreen platform has no primary selection.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "desktop/reading_window/reading_box.h"

using namespace rizu;

class ReadingBoxSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  // Selecting in the box, by mouse or by keys, takes no primary selection:
  // what the user selected before is still what a middle click pastes.
  void selectingLeavesThePrimarySelection_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse drag") << QStringLiteral("drag");
    QTest::newRow("double click") << QStringLiteral("double");
    QTest::newRow("shift+right") << QStringLiteral("shift");
    QTest::newRow("shift+end") << QStringLiteral("end");
    QTest::newRow("select all") << QStringLiteral("all");
  }

  void selectingLeavesThePrimarySelection() {
    QFETCH(QString, how);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) QSKIP("this platform has no primary selection");
    const QString earlier = QStringLiteral("selected elsewhere before");
    clipboard->setText(earlier, QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), earlier);

    ReadingBox box;
    box.setPlainText(QStringLiteral("Mercury Retrograde\nFeatures In Present Life : text of the reading"));
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget* view = box.viewport();
    const QPoint from = box.cursorRect(box.document()->find(QStringLiteral("Mercury"))).center();
    const QPoint to = box.cursorRect(box.document()->find(QStringLiteral("Retrograde"))).center();
    // Keyboard selection is off in the read-only box unless turned on; with
    // it on, it must not reach the primary selection either.
    if (how == QLatin1String("shift") || how == QLatin1String("end")) {
      box.setTextInteractionFlags(box.textInteractionFlags() | Qt::TextSelectableByKeyboard);
    }
    if (how == QLatin1String("drag")) {
      QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
      QTest::mouseMove(view, to);
      QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    } else if (how == QLatin1String("double")) {
      QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, from);
    } else if (how == QLatin1String("shift")) {
      QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
      QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    } else if (how == QLatin1String("end")) {
      QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    } else {
      QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    }
    QVERIFY2(box.textCursor().hasSelection(), "the box must still select, for printing the selection");
    QTest::qWait(50);
    QCOMPARE(clipboard->text(QClipboard::Selection), earlier);
  }
};

QTEST_MAIN(ReadingBoxSelectionTest)
#include "reading_box_selection_test.moc"
