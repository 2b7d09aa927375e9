#include "desktop/shared/accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "desktop/shared/click_label.h"

namespace rizu {
namespace {

// A link label: role Link, named by its text, pressed like a link.
class LinkLabelAccessible final : public QAccessibleWidget {
 public:
  explicit LinkLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Label()->accessibleName().isEmpty() ? Label()->text() : Label()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
  }

  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

  void doAction(const QString& name) override {
    if (name == pressAction()) {
      Label()->Press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

// A drop-down list that is named after its caption. The value is the
// chosen item; the one child is the list that pops up.
class NamedListAccessible final : public QAccessibleWidget {
 public:
  explicit NamedListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
      // The Linux accessibility bus has no value for a list: screen readers
      // read the chosen item from the name, and the bridge announces a new
      // name whenever the choice changes. So the name carries both,
      // "Birthday, day: 23".
      return List()->accessibleName() + QStringLiteral(": ") + List()->currentText();
#else
      return List()->accessibleName();
#endif
    }
    if (t == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      List()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  // A window of the program's own made from a plain widget (the calendar
  // window) is a window, not a filler inside one.
  if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow() &&
                                                      widget->metaObject()->superClass() == &QWidget::staticMetaObject &&
                                                      className == QLatin1String(widget->metaObject()->className())) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (className == QLatin1String(ClickLabel::staticMetaObject.className())) {
    return new LinkLabelAccessible(static_cast<ClickLabel*>(object));
  }
  if (className == QLatin1String("QComboBox")) {
    auto* list = static_cast<QComboBox*>(object);
    if (!list->isEditable() && !list->accessibleName().isEmpty()) return new NamedListAccessible(list);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  (void)installed;
}

}  // namespace rizu
