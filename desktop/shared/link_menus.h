#pragma once

#include <QString>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QWidget;

namespace rizu {

class ClickLabel;
class UrlOpeningService;

// The Help menu and the menu-bar commands that both main windows carry.
struct LinkMenuActions {
  QMenu* mnuHelp = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDonate = nullptr;
  QAction* mnuMakeMoney = nullptr;  // hidden: its window opens without it
  // The two separators of the Help menu, which each window names itself.
  std::array<QAction*, 2> helpSeparators{};
};

// Appends "&Help" and the "Donate" and "Make Money &Online" commands to a
// menu bar and wires each to its page; "&About Software" runs `showAbout`.
LinkMenuActions AddLinkMenus(QMenuBar& bar, UrlOpeningService& urls, const QString& donateCaption,
                             std::function<void()> showAbout);

// The promotional frame with its two labels, each opening its page.
struct BrandFrame {
  QGroupBox* frame = nullptr;
  ClickLabel* lblFullBrand = nullptr;
  ClickLabel* lblCobrand = nullptr;
};
BrandFrame BuildBrandFrame(QWidget* parent, UrlOpeningService& urls, const QString& cobrandText);

// The co-branding invitation, its sentences separated by `blanks` blanks
// (the two windows space it differently).
QString CobrandText(int blanks);

// The one-line forum invitation, opening the forum.
ClickLabel* BuildForumLabel(QWidget* parent, UrlOpeningService& urls);

inline constexpr const char* kFullBrandText =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.";

}  // namespace rizu
