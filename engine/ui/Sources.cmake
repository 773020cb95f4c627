# Sources of engine/ui
list(APPEND ENGINE_SOURCES
  ui/Canvas.cpp ui/LayoutPass.cpp ui/RectTransform.cpp ui/DrawList.cpp ui/Graphic.cpp ui/Sprite.cpp ui/Image.cpp ui/RawImage.cpp
  ui/Font.cpp ui/TextShaper.cpp ui/FontAtlas.cpp ui/Text.cpp
  ui/Selectable.cpp ui/Button.cpp ui/Toggle.cpp ui/Slider.cpp ui/Scrollbar.cpp ui/Dropdown.cpp ui/DropdownItem.cpp
  ui/EventSystem.cpp ui/UiSystem.cpp ui/StoreNotice.cpp)
