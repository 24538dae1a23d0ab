// Compiled only to build the precompiled header that every test reuses
// (QtTest and Qt Widgets, which take most of a test's compile time).
