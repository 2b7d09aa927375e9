# The layers of the program, from the bottom up, and what each may use.
#
# Each row is "folder | folders whose headers it may include | kind". A file
# belongs to the longest folder that holds it; it may include headers of its
# own folder and of the folders its row names, nothing else of the project.
# "core" folders use the standard library only (no Qt header); "qt" folders
# may use Qt. The build gives each folder its own library target that links
# only the layers below it, and a CTest test (check_layers.cmake) holds every
# file to this table.
set(RIZU_LAYERS
  # Ground types: dates, text conversion, UTF-8, whole numbers, the version.
  "entry/ground   |                                                         | core"
  # The birth record with its sign rules, the entry inputs, the zone table.
  "entry/record   | entry/ground                                            | core"
  # The engines: chart, retrograde test, reading.
  "engine         | entry/ground entry/record                               | core"
  "retro          | entry/ground                                            | core"
  "reading        | entry/ground entry/record                               | core"
  # The retrograde calendar: periods around a birth and their picture.
  "retro/calendar | entry/ground retro reading                              | core"
  # The calculate command and the form rules.
  "entry/command  | entry/ground entry/record engine retro reading          | core"
  # The places library: atlas, tz reading, zone suggestion.
  "entry/places   | entry/ground entry/record                               | core"
  # Shared Qt widgets and services.
  "app/shared     | entry/ground entry/record engine retro reading entry/command entry/places | qt"
  # The windows: the reading window, then the entry window that opens it.
  "display        | entry/ground entry/record engine retro reading entry/command entry/places app/shared retro/calendar | qt"
  "entry/window   | entry/ground entry/record engine retro reading entry/command entry/places app/shared retro/calendar display | qt"
  # The executables.
  "app            | entry/ground entry/record engine retro reading entry/command entry/places app/shared retro/calendar display entry/window | qt"
  "cli            | entry/ground entry/record engine retro reading entry/command entry/places retro/calendar | core"
  # The station generator: the row format and the ground types only.
  "tools          | entry/ground retro                                      | core"
)
