# Run by CPack on the staged files of the Debian package, before it packs them.
# Debian keeps the programs of games in /usr/games, which is on its players' PATH. The game still finds its
# assets in /usr/share/myriad, beside that folder. The strip leaves out what only debuggers read.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(RENAME "${staged}/bin" "${staged}/games")
execute_process(
  COMMAND "${CPACK_MYRIAD_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note
    "${staged}/games/myriad"
  COMMAND_ERROR_IS_FATAL ANY)
