# The layers of the program, from the bottom up, and what each may use.
#
# Each row is "folder | folders whose headers it may include | kind". A file
# belongs to the longest folder that holds it; it may include headers of its
# own folder and of the folders its row names, nothing else of the project.
# "core" folders use the standard library only (no Qt header); "qt" folders
# may use Qt. The build gives each folder its own library target that links
# only the layers below it, and a CTest test (check_layers.cmake) holds every
# file to this table. The rows follow the folder tree: core/, desktop/, cli/,
# tools/, web/.
set(RIZU_LAYERS
  # Ground types: dates, text conversion, UTF-8, whole numbers, the version.
  "core/ground   |                                                         | core"
  # The birth record with its sign rules, the entry inputs, the zone table.
  "core/record   | core/ground                                             | core"
  # The engines: chart, retrograde test, reading.
  "core/engine   | core/ground core/record                                 | core"
  "core/retro    | core/ground                                             | core"
  "core/reading  | core/ground core/record                                 | core"
  # The retrograde calendar: periods around a birth and their picture.
  "core/calendar | core/ground core/retro core/reading                     | core"
  # The calculate command and the form rules.
  "core/command  | core/ground core/record core/engine core/retro core/reading | core"
  # The report of a calculation: its members and their order, walked into
  # any writer the front ends give.
  "core/report   | core/ground core/record core/engine core/retro core/reading core/calendar core/command | core"
  # The places: the compiled-in atlas and zone history, zone suggestion.
  "core/places   | core/ground core/record                                 | core"
  # Shared Qt widgets and services.
  "desktop/shared | core/ground core/record core/engine core/retro core/reading core/command core/places | qt"
  # The windows: the calendar window, the reading window that opens it,
  # then the entry window that opens the reading window.
  "desktop/calendar_window | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/places desktop/shared | qt"
  "desktop/reading_window | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/places desktop/shared desktop/calendar_window | qt"
  "desktop/entry_window | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/places desktop/shared desktop/calendar_window desktop/reading_window | qt"
  # The desktop program: start-up, shutdown, single instance.
  "desktop/program | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/places desktop/shared desktop/calendar_window desktop/reading_window desktop/entry_window | qt"
  # The command-line tool.
  "cli           | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/report core/places | core"
  # The generators: the station rows, the atlas and zone history.
  "tools         | core/ground core/record core/retro core/places           | core"
  # The web edition's binding: the page's modules over the core.
  "web           | core/ground core/record core/engine core/retro core/reading core/calendar core/command core/report core/places | core"
)
