#pragma once
// Regional settings the program reads.

// The first character of the user's decimal symbol (LOCALE_SDECIMAL) in
// Windows-1250; '.' when the locale gives none. ',' on Polish systems.
char DecimalSeparator();
