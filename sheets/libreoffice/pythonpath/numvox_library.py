"""libnumvox through ctypes, from the copy the extension carries for its platform.

The extension holds libraries/<platform>/ with libnumvox.so (Linux x86-64) or
numvox.dll (Windows, 32- and 64-bit), so LibreOffice's own Python, Debian's or
the one LibreOffice ships on Windows, needs nothing installed beside it.
"""

import ctypes
import os
import platform
import sys

# numvox.h's statuses and sizes.
CONVERTED = 0
INVALID_AMOUNT = 1
OUT_OF_RANGE = 2
BAD_ARGUMENT = 4
UTF8 = 0
MAX_WORDS_SIZE = 1024
NORMALISED_SIZE = 32


def _LibraryPath():
    folder = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraries")
    if sys.platform == "win32":
        bits = "x86_64" if ctypes.sizeof(ctypes.c_void_p) == 8 else "x86"
        return os.path.join(folder, "windows_" + bits, "numvox.dll")
    if sys.platform.startswith("linux") and platform.machine() == "x86_64":
        return os.path.join(folder, "linux_x86_64", "libnumvox.so")
    raise OSError("Numvox has no library for %s %s" % (sys.platform, platform.machine()))


def _Load():
    path = _LibraryPath()
    # The 32-bit DLL's calls are __stdcall (numvox.h); elsewhere there is one convention.
    library = ctypes.WinDLL(path) if sys.platform == "win32" else ctypes.CDLL(path)
    size_p = ctypes.POINTER(ctypes.c_size_t)
    library.numvox_spell.argtypes = [ctypes.c_char_p, ctypes.c_size_t, ctypes.c_char, ctypes.c_char_p,
                                     ctypes.c_uint, ctypes.c_char_p, ctypes.c_size_t, size_p,
                                     ctypes.c_char_p, ctypes.c_size_t]
    library.numvox_spell_double.argtypes = [ctypes.c_double, ctypes.c_char, ctypes.c_char_p, ctypes.c_uint,
                                            ctypes.c_char_p, ctypes.c_size_t, size_p, ctypes.c_char_p,
                                            ctypes.c_size_t]
    library.numvox_spell_message.argtypes = [ctypes.c_int, ctypes.c_char, ctypes.c_char_p]
    for call in ("numvox_choice_kind", "numvox_choice_name"):
        getattr(library, call).restype = ctypes.c_char_p
    library.numvox_choice_kind.argtypes = [ctypes.c_int]
    library.numvox_choice_name.argtypes = [ctypes.c_int, ctypes.c_size_t]
    library.numvox_spell_message.restype = ctypes.c_char_p
    library.numvox_version.restype = ctypes.c_char_p
    return library


_library = None


def Library():
    global _library
    if _library is None:
        _library = _Load()
    return _library


def Spell(amount, separator, choices):
    """The core's answer for a float (through its double) or a str (as typed):
    (status, words, normalised), the texts as str; words "" unless converted."""
    library = Library()
    words = ctypes.create_string_buffer(MAX_WORDS_SIZE)
    normalised = ctypes.create_string_buffer(NORMALISED_SIZE)
    sep = separator.encode("latin-1")
    choice_bytes = choices.encode("utf-8")
    if isinstance(amount, float):
        status = library.numvox_spell_double(amount, sep, choice_bytes, UTF8, words, MAX_WORDS_SIZE, None,
                                             normalised, NORMALISED_SIZE)
    else:
        text = amount.encode("utf-8")
        status = library.numvox_spell(text, len(text), sep, choice_bytes, UTF8, words, MAX_WORDS_SIZE, None,
                                      normalised, NORMALISED_SIZE)
    return status, words.value.decode("utf-8"), normalised.value.decode("ascii")


def Message(status, separator, choices=""):
    """The user's message for an amount refused with these choices (the sign's
    changes the range it names), or None."""
    message = Library().numvox_spell_message(status, separator.encode("latin-1"), choices.encode("utf-8"))
    return None if message is None else message.decode("ascii")


def Choices():
    """Every kind of choice with its names, default first: [(kind, [name, ...]), ...]."""
    library = Library()
    kinds = []
    kind = 0
    while library.numvox_choice_kind(kind) is not None:
        names = []
        while library.numvox_choice_name(kind, len(names)) is not None:
            names.append(library.numvox_choice_name(kind, len(names)).decode("ascii"))
        kinds.append((library.numvox_choice_kind(kind).decode("ascii"), names))
        kind += 1
    return kinds
