#pragma once

#include <QString>

#include "core/command/validation.h"

class QWidget;

namespace rizu {

// Shows the program's modal messages: a single OK button, the application
// title as caption. The windows never build message boxes themselves, so
// that tests can see every message without a dialog blocking them.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Returns after the user has closed the message.
  virtual void Show(QWidget* parent, const QString& text, MessageIcon icon) = 0;
};

// The real message box.
class DialogMessageBoxService final : public MessageBoxService {
 public:
  void Show(QWidget* parent, const QString& text, MessageIcon icon) override;
};

}  // namespace rizu
