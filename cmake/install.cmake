# Installation and the Debian package.
#
#   cmake --install build --prefix DIR   DIR/bin: the programs, side by side
#                                        DIR/share/quorvane-gold/help: the help topics
#                                        DIR/share/man/man1: KRV30(1), krv(1)
#   cd build && cpack -G DEB             quorvane-gold_VERSION_ARCH.deb
#
# KRV30 finds its companions beside itself, so every program goes to the one
# bin folder; the help programs find the topics in ../share/quorvane-gold/help
# from there (SuiteFilesFolder). A program not built in this tree is left
# out, so the rules pick each one up as it is added.

set(KRV_INSTALLED_PROGRAMS KRV30 TEPIDAR krv_cal krv_help MIDPOINT GUIDEOUT krv)
foreach(program ${KRV_INSTALLED_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

file(GLOB KRV_HELP_TOPICS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*.HLP)
if(KRV_HELP_TOPICS AND (TARGET krv_help OR TARGET GUIDEOUT))
  install(FILES ${KRV_HELP_TOPICS} DESTINATION share/quorvane-gold/help)
endif()

# The manual pages, compressed as Debian keeps them; a page only with its
# program.
set(KRV_MAN_PAGES)
foreach(page KRV30 krv)
  if(TARGET ${page})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(
      OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
      COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${compressed}
      DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1
      COMMENT "Compressing the manual page ${page}(1)"
      VERBATIM)
    list(APPEND KRV_MAN_PAGES ${compressed})
  endif()
endforeach()
add_custom_target(krv_man_pages ALL DEPENDS ${KRV_MAN_PAGES})
install(FILES ${KRV_MAN_PAGES} DESTINATION share/man/man1)

# The package only for the project built on its own, not where another
# project takes it in as a part.
if(NOT CMAKE_SOURCE_DIR STREQUAL PROJECT_SOURCE_DIR)
  return()
endif()

# cpack -G DEB: the runtime libraries come from dpkg-shlibdeps; the help
# viewer and the print spooler are used when present.
set(CPACK_PACKAGE_NAME quorvane-gold)
set(CPACK_PACKAGE_VENDOR "QUORVANE GOLD")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "menu-driven lottery-number workbench for 80x25 text terminals")
set(CPACK_PACKAGE_DESCRIPTION [=[QUORVANE GOLD keeps one database per lottery game (3- and 4-digit games,
5-, 6- and 7-number lotto games and 5-number games with a bonus ball),
takes the winning numbers of each drawing and analyses the most recent
drawings on the screen or the printer: picks, hit charts and hot and cold
ratings. KRV30 is the main program, with its companions TEPIDAR, krv_cal
and krv_help; krv is the command-line tool for the same data folder.]=])
set(KRV_PACKAGE_MAINTAINER "QUORVANE GOLD maintainers <maintainers@quorvane-gold.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${KRV_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS less)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
include(CPack)
