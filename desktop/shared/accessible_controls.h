#pragma once

namespace rizu {

// Makes assistive technology see the program's own controls as what they
// are: a window made from a plain widget as a window, a link label as a
// link with a press action, and a drop-down list
// that carries an accessible name under that name with its chosen item (the
// platform bridge would otherwise announce a list by its chosen item only). Safe to call
// more than once; every window calls it before building its controls.
void InstallAccessibleControls();

}  // namespace rizu
