# Sources of kits/localization
list(APPEND KITS_SOURCES
  localization/Localization.cpp
  localization/LocalizedText.cpp
  localization/RtlTextFixer.cpp
)
