// The author's settings, in one place: the version record (numvox.rc) and the
// about window take them from here. Plain string literals and ASCII only, so
// that both windres and the C++ compiler read this header the same way.
#ifndef NUMVOX_AUTHOR_H
#define NUMVOX_AUTHOR_H

#define NUMVOX_AUTHOR_NAME "Jan Kowalski"
#define NUMVOX_CONTACT_EMAIL "numvox@example.org"
// Host and path, no scheme.
#define NUMVOX_WEB_ADDRESS "www.example.org/numvox"
#define NUMVOX_COPYRIGHT "Copyright (c) 2026 Jan Kowalski"

#endif
