# Packages made by CPack from the install rules. The fields every package shares come first;
# each generator's own fields follow in a block of their own. Included for Linux; the Windows
# zip and installer are set up in WindowsPackage.cmake, which could take the common block
# from here.

set(DASHWATCH_MAINTAINER "The Dashwatch developers <dashwatch@example.org>" CACHE STRING
    "Name and e-mail address of the packages' maintainer")

# Common to every package.
set(CPACK_PACKAGE_NAME dashwatch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dashwatch developers")
set(CPACK_PACKAGE_CONTACT "${DASHWATCH_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DASHWATCH_MAKER_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Truck simulator dashboard that stays on top")
set(CPACK_PACKAGE_DESCRIPTION
    "A small, always-on-top window to keep beside Euro Truck Simulator 2 and American Truck\n\
Simulator. It polls a telemetry server five times a second and shows the truck's speed,\n\
the speed limit, the cruise-control speed, the gear and the engine speed; it sounds a cue\n\
when the limit changes and loops an alarm while the truck is over the limit.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The binaries are built with debugging information; the package does without it.
set(CPACK_STRIP_FILES ON)

# The Debian package (cpack -G DEB).
if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DASHWATCH_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries it links, as dpkg-shlibdeps finds them, and what it loads or uses at run
  # time without linking it: Qt's X11 platform plugin and the two font families the window
  # asks for.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-dejavu-core")
  # The system's voice speaks through speech-dispatcher when it is there (libspeechd2, which
  # reaches it, comes through shlibdeps), with a voice module, which speech-dispatcher only
  # recommends: without one its daemon stops at once. Without either the option only tells
  # what to install.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
