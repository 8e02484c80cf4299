#pragma once
// Amounts that convert, with the two fields afterwards (separator ",").

struct RunCase {
  const char* amount;
  const char* amountAfter;
  const char* resultAfter;  // UTF-8
};

inline const RunCase kConvertedRunCases[] = {
    {"123,45", "123,45", "sto dwadzieścia trzy złote 45/100"},
    {"0", "0,00", "złotych 00/100"},
    {"0,5", "0,50", "złotych 50/100"},
    {"1", "1,00", "jeden złotych 00/100"},
    {"2", "2,00", "dwa złote 00/100"},
    {"5", "5,00", "pięć złotych 00/100"},
    {"12", "12,00", "dwanaście złotych 00/100"},
    {"21", "21,00", "dwadzieścia jeden złotych 00/100"},
    {"101", "101,00", "sto jeden złotych 00/100"},
    {"1e3", "1000,00", "jeden tysiąc złotych 00/100"},
    {"1001", "1001,00", "jeden tysiąc jeden złotych 00/100"},
    {"2000", "2000,00", "dwa tysiące złotych 00/100"},
    {"12345,67", "12345,67", "dwanaście tysięcy trzysta czterdzieści pięć złotych 67/100"},
    {"21000", "21000,00", "dwadzieścia jeden tysięcy złotych 00/100"},
    {"101000", "101000,00", "sto jeden tysiąc złotych 00/100"},
    {"1000000,01", "1000000,01", "jeden milion złotych 01/100"},
    {"1234567", "1234567,00",
     "jeden milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem złotych 00/100"},
    {"2500000", "2500000,00", "dwa miliony pięćset tysięcy złotych 00/100"},
    {"100000001", "100000001,00", "sto milionów jeden złotych 00/100"},
    {"1000000000", "1000000000,00", "jeden miliard złotych 00/100"},
    {"1234567890,12", "1234567890,12",
     "jeden miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem tysięcy osiemset "
     "dziewięćdziesiąt złotych 12/100"},
    {"12000000000", "12000000000,00", "dwanaście miliardów złotych 00/100"},
    {"999999999999,99", "999999999999,99",
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
    {"999999999999,995", "999999999999,99",
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
    {"12,345", "12,35", "dwanaście złotych 35/100"},
    {"-0,004", "0,00", "złotych 00/100"},
};
