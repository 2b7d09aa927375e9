// Saves a picture of the place search dialog for the documentation:
//   xvfb-run -a place_search_dialog_shot docs/place_search_dialog.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "desktop/entry_window/place_search_dialog.h"
#include "core/places/place_atlas.h"

// Builds a place search dialog filled with a fixed request, shows it, renders it to a pixmap and
// writes that image to the one path argument.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication is built first because it removes its own Qt options from argc and argv, so only
  // the output path should remain.
  if (argc != 2) {
    std::fprintf(stderr, "usage: place_search_dialog_shot OUTPUT.png\n");
    return 64;
  }
  rizu::PlaceSearchDialog dialog(
      rizu::PlaceSearchRequest{"London England United Kingdom Latitude Longitude", "https://example.org/",
                               rizu::LocalDateTime{1990, 1, 15, 9, 30}},
      &rizu::CompiledAtlas(), {});
  dialog.show();
  // Handles the pending show and layout events before the widget is grabbed.
  QApplication::processEvents();
  // QPixmap::save picks the image format from the file extension and returns false on failure.
  if (!dialog.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
