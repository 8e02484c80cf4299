Attribute VB_Name = "Numvox"
' Numvox for Excel: =SLOWNIE(A1), =SLOWNIE(A1; "EUR"), =SLOWNIE(A1; "EUR"; "grosze=words")
' write a money amount in Polish words through numvox.dll; =SLOWNIE_KOMUNIKAT(...)
' with the same arguments says why SLOWNIE refuses them. 32- and 64-bit Office.
'
' numvox.dll is looked for in x86\ (32-bit Office) or x64\ (64-bit Office)
' beside the workbook that holds this module (an .xlsm, or an .xlam add-in),
' then where Windows looks for any DLL.
'
' Every text crosses to the DLL as bytes, never as a String: VBA would turn a
' String into the system's ANSI code page with best-fit characters (a
' full-width digit would become a digit), and turn the words back by the same
' code page, which is Windows-1250 only on Polish Windows. The amount and the
' choices go as UTF-8, the words come as Windows-1250 (NUMVOX_CP1250) and
' are turned into a String by that code page, on any Windows.
Option Explicit

' numvox.h's statuses, option and sizes.
Private Const NUMVOX_CONVERTED As Long = 0
Private Const NUMVOX_INVALID_AMOUNT As Long = 1
Private Const NUMVOX_BAD_ARGUMENT As Long = 4
Private Const NUMVOX_CP1250 As Long = 4
Private Const NUMVOX_MAX_WORDS_SIZE As Long = 1024
Private Const kCodePage1250 As Long = 1250
Private Const kCodePageUtf8 As Long = 65001

#If VBA7 Then
Private Declare PtrSafe Function numvox_spell Lib "numvox.dll" (ByRef amount As Byte, ByVal amountLength As LongPtr, _
    ByVal separator As Byte, ByRef choices As Byte, ByVal encoding As Long, ByRef words As Byte, _
    ByVal capacity As LongPtr, ByRef length As LongPtr, ByVal normalised As LongPtr, _
    ByVal normalisedCapacity As LongPtr) As Long
Private Declare PtrSafe Function numvox_spell_double Lib "numvox.dll" (ByVal amount As Double, _
    ByVal separator As Byte, ByRef choices As Byte, ByVal encoding As Long, ByRef words As Byte, _
    ByVal capacity As LongPtr, ByRef length As LongPtr, ByVal normalised As LongPtr, _
    ByVal normalisedCapacity As LongPtr) As Long
Private Declare PtrSafe Function numvox_spell_message Lib "numvox.dll" (ByVal status As Long, _
    ByVal separator As Byte, ByRef choices As Byte) As LongPtr
Private Declare PtrSafe Function numvox_choice_kind Lib "numvox.dll" (ByVal kind As Long) As LongPtr
Private Declare PtrSafe Function numvox_choice_name Lib "numvox.dll" (ByVal kind As Long, _
    ByVal index As LongPtr) As LongPtr
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal path As LongPtr) As LongPtr
Private Declare PtrSafe Function lstrlenA Lib "kernel32" (ByVal text As LongPtr) As Long
Private Declare PtrSafe Sub RtlMoveMemory Lib "kernel32" (ByRef target As Byte, ByVal source As LongPtr, _
    ByVal size As LongPtr)
Private Declare PtrSafe Function MultiByteToWideChar Lib "kernel32" (ByVal codePage As Long, ByVal flags As Long, _
    ByRef text As Byte, ByVal textLength As Long, ByVal wide As LongPtr, ByVal wideLength As Long) As Long
Private Declare PtrSafe Function WideCharToMultiByte Lib "kernel32" (ByVal codePage As Long, ByVal flags As Long, _
    ByVal wide As LongPtr, ByVal wideLength As Long, ByRef text As Byte, ByVal textLength As Long, _
    ByVal defaultChar As LongPtr, ByVal usedDefault As LongPtr) As Long
#Else
' Office 2007 and older: 32-bit only, where a pointer and a size are a Long.
Private Declare Function numvox_spell Lib "numvox.dll" (ByRef amount As Byte, ByVal amountLength As Long, _
    ByVal separator As Byte, ByRef choices As Byte, ByVal encoding As Long, ByRef words As Byte, _
    ByVal capacity As Long, ByRef length As Long, ByVal normalised As Long, _
    ByVal normalisedCapacity As Long) As Long
Private Declare Function numvox_spell_double Lib "numvox.dll" (ByVal amount As Double, _
    ByVal separator As Byte, ByRef choices As Byte, ByVal encoding As Long, ByRef words As Byte, _
    ByVal capacity As Long, ByRef length As Long, ByVal normalised As Long, _
    ByVal normalisedCapacity As Long) As Long
Private Declare Function numvox_spell_message Lib "numvox.dll" (ByVal status As Long, ByVal separator As Byte, _
    ByRef choices As Byte) As Long
Private Declare Function numvox_choice_kind Lib "numvox.dll" (ByVal kind As Long) As Long
Private Declare Function numvox_choice_name Lib "numvox.dll" (ByVal kind As Long, ByVal index As Long) As Long
Private Declare Function LoadLibraryW Lib "kernel32" (ByVal path As Long) As Long
Private Declare Function lstrlenA Lib "kernel32" (ByVal text As Long) As Long
Private Declare Sub RtlMoveMemory Lib "kernel32" (ByRef target As Byte, ByVal source As Long, ByVal size As Long)
Private Declare Function MultiByteToWideChar Lib "kernel32" (ByVal codePage As Long, ByVal flags As Long, _
    ByRef text As Byte, ByVal textLength As Long, ByVal wide As Long, ByVal wideLength As Long) As Long
Private Declare Function WideCharToMultiByte Lib "kernel32" (ByVal codePage As Long, ByVal flags As Long, _
    ByVal wide As Long, ByVal wideLength As Long, ByRef text As Byte, ByVal textLength As Long, _
    ByVal defaultChar As Long, ByVal usedDefault As Long) As Long
#End If

Private FLoaded As Boolean

' The amount in words; #VALUE! for an amount or choices refused (SLOWNIE_KOMUNIKAT says why).
' Kwota: a number (its double, exactly), or a text read with Excel's decimal separator.
' Waluta: a currency's code ("EUR"); Wybory: other choices, "style=classic grosze=words join=i".
Public Function SLOWNIE(Kwota As Variant, Optional Waluta As Variant, Optional Wybory As Variant) As Variant
    Dim words As String, message As String
    If Spell(Kwota, Waluta, Wybory, words, message) Then SLOWNIE = words Else SLOWNIE = CVErr(xlErrValue)
End Function

' Why SLOWNIE refuses the same arguments ("Nieprawidlowa liczba", ...), or "".
Public Function SLOWNIE_KOMUNIKAT(Kwota As Variant, Optional Waluta As Variant, _
        Optional Wybory As Variant) As String
    Dim words As String, message As String
    Call Spell(Kwota, Waluta, Wybory, words, message)
    SLOWNIE_KOMUNIKAT = message
End Function

' True with the words ("" for a text of spaces or none: no amount to refuse), or False with the message.
Private Function Spell(ByVal amount As Variant, ByVal currencyCode As Variant, ByVal choices As Variant, _
        ByRef words As String, ByRef message As String) As Boolean
    Dim choiceText As String, separator As Byte, status As Long, blank As Boolean, size As Long
    Dim wordBytes() As Byte, choiceBytes() As Byte, amountBytes() As Byte
    #If VBA7 Then
        Dim length As LongPtr
    #Else
        Dim length As Long
    #End If

    If IsMissing(currencyCode) Then currencyCode = Empty
    If IsMissing(choices) Then choices = Empty
    If Not LoadLibrary(message) Then Exit Function
    If Not Argument(amount, message) Or Not Argument(currencyCode, message) Or Not Argument(choices, message) Then
        Exit Function
    End If
    If Not ChoicesText(currencyCode, choices, choiceText, message) Then Exit Function
    choiceBytes = Utf8(choiceText, size)
    ReDim wordBytes(0 To NUMVOX_MAX_WORDS_SIZE - 1)
    If Application.UseSystemSeparators Then
        separator = Asc(Application.International(xlDecimalSeparator))
    Else
        separator = Asc(Application.DecimalSeparator)
    End If

    Select Case VarType(amount)
    Case vbEmpty, vbDouble, vbCurrency, vbDecimal, vbInteger, vbLong, vbSingle, vbByte
        ' An empty cell is 0, as in every Excel function; a number goes as its double.
        status = numvox_spell_double(CDbl(amount), separator, choiceBytes(0), NUMVOX_CP1250, wordBytes(0), _
            NUMVOX_MAX_WORDS_SIZE, length, 0, 0)
    Case vbString
        blank = Len(Trim$(amount)) = 0
        If blank Then amount = "0"  ' the choices are checked all the same
        amountBytes = Utf8(CStr(amount), size)
        status = numvox_spell(amountBytes(0), size, separator, choiceBytes(0), NUMVOX_CP1250, wordBytes(0), _
            NUMVOX_MAX_WORDS_SIZE, length, 0, 0)
    Case Else  ' a logical value: no amount, once the choices are checked (the message needs them)
        amountBytes = Utf8("0", size)
        status = numvox_spell(amountBytes(0), size, separator, choiceBytes(0), NUMVOX_CP1250, wordBytes(0), _
            NUMVOX_MAX_WORDS_SIZE, length, 0, 0)
        If status = NUMVOX_CONVERTED Then status = NUMVOX_INVALID_AMOUNT
    End Select

    If status = NUMVOX_BAD_ARGUMENT Then
        message = ChoicesMessage(choiceText)
    ElseIf status <> NUMVOX_CONVERTED Then
        ' The range an amount is refused for follows the choices' sign.
        message = StaticText(numvox_spell_message(status, separator, choiceBytes(0)))
    ElseIf Not blank Then
        words = FromCodePage(wordBytes, CLng(length), kCodePage1250)
    End If
    Spell = (status = NUMVOX_CONVERTED)
End Function

' Loads numvox.dll of this Office's bitness from beside the workbook, once;
' the Declares then find it by its name.
Private Function LoadLibrary(ByRef message As String) As Boolean
    Dim path As String
    If Not FLoaded Then
        #If Win64 Then
            path = ThisWorkbook.path & "\x64\numvox.dll"
        #Else
            path = ThisWorkbook.path & "\x86\numvox.dll"
        #End If
        FLoaded = LoadLibraryW(StrPtr(path)) <> 0
        If Not FLoaded Then FLoaded = LoadLibraryW(StrPtr("numvox.dll")) <> 0
    End If
    If Not FLoaded Then message = "Brak numvox.dll: " & path
    LoadLibrary = FLoaded
End Function

' A single cell's value for a range of one; an error value or a larger range is refused.
Private Function Argument(ByRef value As Variant, ByRef message As String) As Boolean
    If TypeName(value) = "Range" Then
        If value.Cells.CountLarge <> 1 Then
            message = "Podaj jedn" & ChrW(&H105) & " kom" & ChrW(&HF3) & "rk" & ChrW(&H119) & ", nie zakres"
            Exit Function
        End If
        value = value.Value2
    End If
    If IsError(value) Then
        message = "Argument jest b" & ChrW(&H142) & ChrW(&H119) & "dem"
        Exit Function
    End If
    Argument = True
End Function

' The library's choices text: the currency as "currency=..." before the other choices.
Private Function ChoicesText(ByVal currencyCode As Variant, ByVal choices As Variant, ByRef text As String, _
        ByRef message As String) As Boolean
    Dim part As Variant
    For Each part In Array(Array("currency=", currencyCode), Array("", choices))
        If Not IsEmpty(part(1)) Then
            If VarType(part(1)) <> vbString Then
                message = "Waluta i wybory s" & ChrW(&H105) & " tekstem, np. ""EUR"" i ""grosze=words"""
                Exit Function
            End If
            If Len(part(1)) > 0 Then text = Trim$(text & " " & part(0) & part(1))
        End If
    Next
    ChoicesText = True
End Function

' Refused choices, with every choice this numvox.dll has.
Private Function ChoicesMessage(ByVal choiceText As String) As String
    Dim kind As Long, index As Long, names As String, available As String
    Do While numvox_choice_kind(kind) <> 0
        names = ""
        index = 0
        Do While numvox_choice_name(kind, index) <> 0
            names = names & IIf(index > 0, "|", "") & StaticText(numvox_choice_name(kind, index))
            index = index + 1
        Loop
        available = available & IIf(kind > 0, "; ", "") & StaticText(numvox_choice_kind(kind)) & "=" & names
        kind = kind + 1
    Loop
    ChoicesMessage = "Nieprawid" & ChrW(&H142) & "owe wybory " & ChrW(&H201E) & choiceText & ChrW(&H201D) & _
        "; dost" & ChrW(&H119) & "pne: " & available
End Function

' A static ASCII text of the library's, by its address.
#If VBA7 Then
Private Function StaticText(ByVal address As LongPtr) As String
#Else
Private Function StaticText(ByVal address As Long) As String
#End If
    Dim bytes() As Byte, size As Long
    size = lstrlenA(address)
    If size = 0 Then Exit Function
    ReDim bytes(0 To size - 1)
    RtlMoveMemory bytes(0), address, size
    StaticText = FromCodePage(bytes, size, kCodePage1250)
End Function

Private Function FromCodePage(ByRef bytes() As Byte, ByVal size As Long, ByVal codePage As Long) As String
    Dim wide As Long
    If size = 0 Then Exit Function
    wide = MultiByteToWideChar(codePage, 0, bytes(0), size, 0, 0)
    FromCodePage = String$(wide, vbNullChar)
    MultiByteToWideChar codePage, 0, bytes(0), size, StrPtr(FromCodePage), wide
End Function

' The text as UTF-8 and its size in bytes, with a NUL after them: a C string, and
' never an empty array, so that bytes(0) exists.
Private Function Utf8(ByVal text As String, ByRef size As Long) As Byte()
    Dim bytes() As Byte
    size = 0
    If Len(text) > 0 Then size = WideCharToMultiByte(kCodePageUtf8, 0, StrPtr(text), Len(text), 0, 0, 0, 0)
    ReDim bytes(0 To size)
    If size > 0 Then WideCharToMultiByte kCodePageUtf8, 0, StrPtr(text), Len(text), bytes(0), size, 0, 0
    Utf8 = bytes
End Function
