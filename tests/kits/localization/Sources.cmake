# Tests of kits/localization
list(APPEND KITS_TEST_SOURCES
  localization/LocalizationTest.cpp
)
