list(APPEND ENGINE_TEST_SOURCES
  ui/TextShaperTest.cpp ui/ShippedFontsTest.cpp ui/FontAtlasTest.cpp ui/TextOutlineTest.cpp ui/RectTransformTest.cpp ui/ImageTest.cpp ui/EventSystemTest.cpp ui/WidgetsTest.cpp ui/UiSystemTest.cpp)
