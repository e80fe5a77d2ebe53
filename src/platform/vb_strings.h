#pragma once
// Bounds-safe string and number helpers with the semantics of the classic BASIC functions:
// 1-based positions, reads past the end give the shorter (or empty) text, never a fault.
// Every fixed-position read of a line or record goes through these.
#include <QString>
#include <QStringList>

namespace bv::vb {

// Characters from 1-based position start, len characters (len < 0: to the end).
QString Mid(const QString& s, int start, int len = -1);
QString Left(const QString& s, int len);
QString Right(const QString& s, int len);
// 1-based position of find in s at or after start; 0 when absent (or find is empty: start).
int InStr(const QString& s, const QString& find, int start = 1);
// Leading and trailing half-width blanks removed (as Trim; full-width blanks are kept).
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Val: the number at the start of the text; blanks, tabs and line feeds anywhere are
// skipped, reading stops at the first character that cannot continue a number;
// "&H" and "&O" prefixes are read as hexadecimal and octal. No number gives 0.
double Val(const QString& s);
// Val of the text, truncated to an integer the way callers assign it to a whole number
// variable: rounded half to even, as a conversion to Integer/Long does.
long long ValInt(const QString& s);

// Roundings.
double RoundHalfEven(double v);           // CInt, CLng, Round(x)
double RoundHalfEven(double v, int digits);  // Round(x, digits)
double RoundHalfAway(double v, int digits = 0);
long long CLng(double v);  // half to even
int CInt(double v);        // half to even
double Int(double v);      // floor
double Fix(double v);      // toward zero
float CSng(double v);      // to single precision

// Format of a number with a picture such as "0", "00", "0.0", "0.00", "#,##0", "0000000".
// The value is first written with the significant digits of its type (15 for a double,
// 7 for a single) and that decimal text is rounded half away from zero, as BASIC's
// Format does; so Format(2.675, "0.00") is "2.68" and Format(0.05f, "0.0") is "0.1".
QString Format(double value, const QString& picture);
QString Format(float value, const QString& picture);
QString Format(int value, const QString& picture);
QString Format(long long value, const QString& picture);

// Str: a number as BASIC's Str writes it, a leading blank for non-negative values.
QString Str(double value);
// CStr of a whole number: plain digits, a minus sign when negative.
QString CStr(long long value);

// Split at every separator; like BASIC's Split, "" gives one empty field.
QStringList Split(const QString& s, const QString& sep);

}  // namespace bv::vb
