// The presentation of a value: digits and sign per use, units per kind, the degree conversions.
#include "core/present.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct TNumberCase {
    double Value;
    TUse Use;
    char Separator;
    const char* Expected;
};

TEST(Present, EachUseWritesItsDigitsWithItsSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding to six digits does not force an exponent: 1234567 in a cell becomes 1234570, filled
    // up with a zero, and 1e9 in a message is written out. A box keeps 1234567 whole but turns
    // 2.5e9 into an exponent. The File rows and the first Data row pass a comma and still expect a
    // point.
    const TNumberCase cases[] = {
        // What a person reads: six significant digits, so a single value shows no noise.
        {static_cast<double>(0.8f), TUse::Sheet, ',', "0,8"},
        {static_cast<double>(1.5f) + 1e-8, TUse::Message, '.', "1.5"},
        {6.394415378, TUse::Cell, ',', "6,39442"},
        {-240, TUse::Sheet, ',', "-240"},
        {1234567, TUse::Cell, '.', "1234570"},
        {1e9, TUse::Message, ',', "1000000000"},
        {0.000012345, TUse::Message, ',', "1,2345e-05"},
        {-0.0, TUse::Sheet, ',', "0"},
        {nan, TUse::Sheet, ',', "nan"},
        {-inf, TUse::Cell, ',', "-inf"},
        // A label on a drawing: four.
        {12.3456, TUse::Label, ',', "12,35"},
        {157.58, TUse::Estimate, '.', "158"},
        // A number box: whole numbers in full, others as "%.6g".
        {1234567, TUse::Box, ',', "1234567"},
        {-0.0, TUse::Box, ',', "0"},
        {2.5e9, TUse::Box, ',', "2,5e+09"},
        {0.1 + 0.2, TUse::Box, ',', "0,3"},
        {4.37769, TUse::Estimate, ',', "4,38"},
        // Files keep the point whatever the run's sign.
        {0.1, TUse::File, ',', "0.1"},
        {11772.000000000002, TUse::File, ',', "11772.000000000002"},
        {1e20, TUse::File, ',', "1e+20"},
        {static_cast<double>(0.8f), TUse::Data, ',', "0.800000012"},
        {2.0 / 3, TUse::Data, '.', "0.666666667"},
        {nan, TUse::Data, '.', "nan"},
    };
    for (const TNumberCase& c : cases)
        EXPECT_EQ(PresentNumber(c.Value, c.Use, c.Separator), c.Expected) << c.Value;
}

TEST(Present, DataMatchesPrintfInTheCLocale) {
    // Negative zero is here on purpose: "%.9g" prints "-0", so data keeps the sign that a sheet
    // and a box drop.
    const double values[] = {0, -0.0, 1, 3.14159265358979, -1e-300, 6.02214076e23, 1e15, 123.5e-7};
    for (const double value : values) {
        char expected[64];
        // snprintf takes its decimal sign from the current C locale, so the expected text has a
        // point as long as the locale set at program start is kept.
        std::snprintf(expected, sizeof expected, "%.9g", value);
        EXPECT_EQ(PresentNumber(value, TUse::Data), expected) << value;
    }
}

TEST(Present, ADataCellIsEmptyWithoutANumber) {
    // A NaN stands for a missing value in a data cell, while PresentNumber with the same use
    // writes "nan".
    EXPECT_EQ(DataCell(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(DataCell(0.5), "0.5");
}

TEST(Present, FixedDecimalsNeverTakeAnExponent) {
    // Missing decimals are filled with zeros, so 12.5 with two places gives "12,50".
    EXPECT_EQ(PresentFixed(12.5, 2, ','), "12,50");
    EXPECT_EQ(PresentFixed(1e7, 1, '.'), "10000000.0");
    // The sign stays even when the rounded digits are all zero, unlike the zero of a sheet or a
    // box.
    EXPECT_EQ(PresentFixed(-0.004, 2, '.'), "-0.00");
    EXPECT_EQ(PresentFixed(3, 0, ','), "3");
}

struct TValueCase {
    double Value;
    TQuantity Quantity;
    TLengthUnit Unit;
    const char* Expected;
};

TEST(Present, AValueCarriesItsUnit) {
    // The length unit shows in the Length rows alone: an angle given with millimetres is still in
    // degrees, and a velocity given with centimetres still reads metres a second. The unit is a
    // label and does not rescale the number, so 80 with centimetres stays 80. The degree sign
    // follows without a space, a ratio and a count carry no unit, and a count is rounded to a
    // whole number, 12.4 to 12.
    const TValueCase cases[] = {
        {0.8, TQuantity::Length, TLengthUnit::Metre, "0,8 м"},
        {80, TQuantity::Length, TLengthUnit::Centimetre, "80 см"},
        {30, TQuantity::Angle, TLengthUnit::Millimetre, "30°"},
        {1.25, TQuantity::Velocity, TLengthUnit::Centimetre, "1,25 м/с"},
        {6.28, TQuantity::AngularVelocity, TLengthUnit::Metre, "6,28 рад/с"},
        {9.81, TQuantity::Acceleration, TLengthUnit::Metre, "9,81 м/с²"},
        {2, TQuantity::AngularAcceleration, TLengthUnit::Metre, "2 рад/с²"},
        {100, TQuantity::Force, TLengthUnit::Metre, "100 Н"},
        {-12.5, TQuantity::Moment, TLengthUnit::Metre, "-12,5 Н·м"},
        {3, TQuantity::Mass, TLengthUnit::Metre, "3 кг"},
        {0.02, TQuantity::MomentOfInertia, TLengthUnit::Metre, "0,02 кг·м²"},
        {45, TQuantity::Energy, TLengthUnit::Metre, "45 Дж"},
        {0.5, TQuantity::Time, TLengthUnit::Metre, "0,5 с"},
        {1.5, TQuantity::Ratio, TLengthUnit::Metre, "1,5"},
        {12.4, TQuantity::Count, TLengthUnit::Metre, "12"},
    };
    for (const TValueCase& c : cases)
        EXPECT_EQ(PresentValue(c.Value, c.Quantity, TUse::Sheet, ',', c.Unit), c.Expected);
    EXPECT_EQ(ColumnHeading("s", TQuantity::Length, TLengthUnit::Centimetre), "s, см");
    // A quantity without a unit leaves the bare name, with no trailing comma.
    EXPECT_EQ(ColumnHeading("K", TQuantity::Ratio), "K");
}

TEST(Present, DegreesAndRadiansAreInverse) {
    // The half turn must convert exactly in both directions, hence the plain equality; one
    // degree's worth of rounding is allowed in the checks that follow.
    EXPECT_EQ(Degrees(std::numbers::pi), 180);
    EXPECT_EQ(Radians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Degrees(1), 57.29577951308232);
    // The step 0.5 is exact in binary, so the loop lands on 720 itself. Doubles near 720 are about
    // 1.1e-13 apart, so the tolerance of 1e-12 leaves room for a few roundings.
    for (double degrees = -720; degrees <= 720; degrees += 0.5)
        EXPECT_NEAR(Degrees(Radians(degrees)), degrees, 1e-12);
}

} // namespace
