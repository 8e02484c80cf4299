"""Numvox for LibreOffice Calc: SŁOWNIE(Kwota; Waluta; Wybory) writes an amount
in Polish words, SŁOWNIE.KOMUNIKAT(...) says why SŁOWNIE refuses it.

Calc hands every argument over as an any (XNumvox.idl says why): a number
cell's double goes to the core as that double, never through its displayed
text; a text cell is read as typed, with the decimal separator of the
locale Calc reads numbers in.
"""

import unohelper
import uno
from com.sun.star.lang import IllegalArgumentException
from com.sun.star.uno import RuntimeException
from com.sun.star.util import XChangesListener
from org.numvox.sheets import XNumvox

import numvox_library

IMPLEMENTATION_NAME = "org.numvox.sheets.Numvox"
SERVICE_NAME = "com.sun.star.sheet.AddIn"

kConfigurationProvider = "com.sun.star.configuration.ConfigurationProvider"
kConfigurationAccess = "com.sun.star.configuration.ConfigurationAccess"


class TRefusal(Exception):
    """What SŁOWNIE.KOMUNIKAT says, and whether the amount or the choices were refused."""

    def __init__(self, message, amount_refused):
        Exception.__init__(self, message)
        self.AmountRefused = amount_refused


def _Value(argument):
    """A single cell passed as a range arrives as a 1x1 array."""
    if isinstance(argument, tuple):
        if len(argument) == 1 and isinstance(argument[0], tuple) and len(argument[0]) == 1:
            return argument[0][0]
        raise TRefusal("Podaj jedną komórkę, nie zakres", False)
    return argument


def _ChoicesText(currency, choices):
    """The core's choices text: the currency argument as "currency=..." before the rest."""
    parts = []
    for name, argument in (("currency=", currency), ("", choices)):
        value = _Value(argument)
        # Calc passes an empty cell as 0, which names no currency or choice.
        if value is None or value == "" or value == 0.0:
            continue
        if not isinstance(value, str):
            raise TRefusal("Waluta i wybory są tekstem, np. \"EUR\" i \"grosze=words\"", False)
        parts.append(name + value)
    return " ".join(parts)


class TSeparator(unohelper.Base, XChangesListener):
    """The decimal separator of the locale Calc reads typed numbers in: the
    locale chosen in Tools > Options > Language Settings, or the system's.
    Read once, and again after the settings change: reading them on every
    call took most of a call's time."""

    def __init__(self, context):
        self.FContext = context
        self.FSettings = None
        self.FSeparator = None

    def Get(self):
        if self.FSettings is None:
            provider = self.FContext.ServiceManager.createInstanceWithContext(kConfigurationProvider, self.FContext)
            self.FSettings = [provider.createInstanceWithArguments(kConfigurationAccess, (_NodePath(path),))
                              for path in ("/org.openoffice.Setup/L10N", "/org.openoffice.System/L10N")]
            for settings in self.FSettings:
                settings.addChangesListener(self)
        if self.FSeparator is None:
            tag = self.FSettings[0].getByName("ooSetupSystemLocale") or self.FSettings[1].getByName("Locale")
            locale_data = self.FContext.ServiceManager.createInstanceWithContext(
                "com.sun.star.i18n.LocaleData", self.FContext)
            parts = tag.split("-")
            if len(parts) <= 2:
                locale = uno.createUnoStruct("com.sun.star.lang.Locale", parts[0], "".join(parts[1:]), "")
            else:  # a script or variant: LibreOffice's form for a whole BCP 47 tag
                locale = uno.createUnoStruct("com.sun.star.lang.Locale", "qlt", "", tag)
            self.FSeparator = locale_data.getLocaleItem(locale).decimalSeparator
        return self.FSeparator

    def changesOccurred(self, event):
        self.FSeparator = None

    def disposing(self, source):
        self.FSeparator = None


class TNumvox(unohelper.Base, XNumvox):
    def __init__(self, context):
        self.FSeparator = TSeparator(context)

    def _Separator(self):
        return self.FSeparator.Get()

    def _Words(self, amount, currency, choices):
        """The words, "" for an empty cell or text (there is no amount to refuse),
        or TRefusal with the message."""
        amount = _Value(amount)
        choices_text = _ChoicesText(currency, choices)
        if amount is None or isinstance(amount, str) and amount.strip(" ") == "":
            amount = "0"  # checks the choices all the same
            empty = True
        elif isinstance(amount, (float, str)):
            empty = False
        else:
            raise TRefusal(numvox_library.Message(numvox_library.INVALID_AMOUNT, ","), True)
        separator = self._Separator()
        status, words, _ = numvox_library.Spell(amount, separator, choices_text)
        if status == numvox_library.BAD_ARGUMENT:
            raise TRefusal(_ChoicesMessage(choices_text), False)
        if empty:
            return ""
        if status != numvox_library.CONVERTED:
            raise TRefusal(numvox_library.Message(status, separator, choices_text), True)
        return words

    def slownie(self, amount, currency, choices):
        try:
            return self._Words(amount, currency, choices)
        except TRefusal as refusal:
            # Calc shows an IllegalArgumentException as Err:502, anything else as #VALUE!.
            if refusal.AmountRefused:
                raise RuntimeException(str(refusal), self)
            raise IllegalArgumentException(str(refusal), self, 0)

    def slownieKomunikat(self, amount, currency, choices):
        try:
            self._Words(amount, currency, choices)
            return ""
        except TRefusal as refusal:
            return str(refusal)


def _NodePath(path):
    value = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    value.Name = "nodepath"
    value.Value = path
    return value


def _ChoicesMessage(choices_text):
    available = "; ".join("%s=%s" % (kind, "|".join(names)) for kind, names in numvox_library.Choices())
    return "Nieprawidłowe wybory \u201e%s\u201d; dostępne: %s" % (choices_text, available)


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(TNumvox, IMPLEMENTATION_NAME, (SERVICE_NAME,))
