/*
 * Runs a modal place-search dialog over the compiled atlas. Links the dialog opens go to the URL
 * service, and the place the dialog applied is returned, if there is one.
 */
#include "desktop/entry_window/atlas_place_search.h"

#include <QUrl>

#include "desktop/shared/url_opening_service.h"
#include "core/places/place_atlas.h"
#include "desktop/entry_window/place_search_dialog.h"

namespace rizu {

AtlasPlaceSearch::AtlasPlaceSearch(UrlOpeningService& urls) : urls_(urls) {}

AtlasPlaceSearch::~AtlasPlaceSearch() = default;

std::optional<AppliedPlace> AtlasPlaceSearch::Search(const PlaceSearchRequest& request, QWidget* parent) {
  PlaceSearchDialog dialog(request, &CompiledAtlas(),
                           [this](const QUrl& url) { urls_.Open(url); }, parent);
  dialog.exec();
  return dialog.Applied();
}

}  // namespace rizu
