/*
 * Builds the menus, the promotional frame and the forum link that the main windows share, each
 * entry wired to open its page through a UrlOpeningService held by reference. AddLinkMenus returns
 * every action it creates so that the caller can name, hide or reword them. The menu bar and the
 * parent widgets own what is made here, and the service must stay alive as long as these controls
 * do.
 */
#include "desktop/shared/link_menus.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "desktop/shared/click_label.h"
#include "desktop/shared/web_links.h"

namespace rizu {
namespace {

// Appends a captioned action to `menu`, names it for lookup and opens `link` when triggered; the
// connection has no context object, so it lasts as long as the action.
QAction* LinkAction(QMenu& menu, const char* name, const char* caption, UrlOpeningService& urls, WebLink link) {
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  QObject::connect(action, &QAction::triggered, [&urls, link] { OpenWebLink(urls, link); });
  return action;
}

}  // namespace

LinkMenuActions AddLinkMenus(QMenuBar& bar, UrlOpeningService& urls, const QString& donateCaption,
                             std::function<void()> showAbout) {
  LinkMenuActions a;
  a.mnuHelp = bar.addMenu(QStringLiteral("&Help"));
  a.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  a.mnuOnline = LinkAction(*a.mnuHelp, "mnuOnline", "&Online Help", urls, WebLink::HelpPage);
  a.mnuVisit = LinkAction(*a.mnuHelp, "mnuVisit", "&Visit Us Online", urls, WebLink::HomePage);
  a.helpSeparators[0] = a.mnuHelp->addSeparator();
  a.mnuUpdate = LinkAction(*a.mnuHelp, "mnuUpdate", "Check for Software &Update", urls, WebLink::DownloadPage);
  a.helpSeparators[1] = a.mnuHelp->addSeparator();
  a.mnuAbout = a.mnuHelp->addAction(QStringLiteral("&About Software"));
  a.mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  // showAbout is moved into the connection and runs on each trigger.
  QObject::connect(a.mnuAbout, &QAction::triggered, std::move(showAbout));

  // Actions added straight to the bar appear as top-level commands with no menu of their own.
  a.mnuDonate = bar.addAction(donateCaption);
  a.mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  QObject::connect(a.mnuDonate, &QAction::triggered, [&urls] { OpenWebLink(urls, WebLink::DonatePage); });
  a.mnuMakeMoney = bar.addAction(QStringLiteral("Make Money &Online"));
  a.mnuMakeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
  QObject::connect(a.mnuMakeMoney, &QAction::triggered, [&urls] { OpenWebLink(urls, WebLink::FullBrandPage); });
  // Created and wired but hidden; a caller can show it through the returned action.
  a.mnuMakeMoney->setVisible(false);
  return a;
}

BrandFrame BuildBrandFrame(QWidget* parent, UrlOpeningService& urls, const QString& cobrandText) {
  BrandFrame b;
  // The group box is parented to `parent` and owns both labels.
  b.frame = new QGroupBox(parent);
  b.lblFullBrand = new ClickLabel(QString::fromUtf8(kFullBrandText), b.frame);
  b.lblFullBrand->setObjectName(QStringLiteral("lblFullBrand"));
  b.lblCobrand = new ClickLabel(cobrandText, b.frame);
  b.lblCobrand->setObjectName(QStringLiteral("lblCobrand"));
  auto* layout = new QVBoxLayout(b.frame);
  layout->addWidget(b.lblFullBrand);
  layout->addWidget(b.lblCobrand);
  QObject::connect(b.lblFullBrand, &ClickLabel::clicked, [&urls] { OpenWebLink(urls, WebLink::FullBrandPage); });
  QObject::connect(b.lblCobrand, &ClickLabel::clicked, [&urls] { OpenWebLink(urls, WebLink::CoBrandPage); });
  return b;
}

QString CobrandText(int blanks) {
  // With blanks 0 the sentences run together ("website:put"); blanks 2 gives "website:  put".
  const QString gap(blanks, QLatin1Char(' '));
  return QStringLiteral("Co-brand this software for your website:") + gap +
         QStringLiteral("put your site's name and link in the program.") + gap +
         QStringLiteral("See the Help for details.") + gap +
         QStringLiteral("Click here for more information on co-branding.");
}

ClickLabel* BuildForumLabel(QWidget* parent, UrlOpeningService& urls) {
  // Opens the same page as the Help menu's "Visit Us Online".
  auto* label = new ClickLabel(QStringLiteral("Click here to visit our online discussion forum."), parent);
  QObject::connect(label, &ClickLabel::clicked, [&urls] { OpenWebLink(urls, WebLink::HomePage); });
  return label;
}

}  // namespace rizu
