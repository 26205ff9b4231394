# The Debian packages that provide all of this are listed in scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(glyphs REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET ogg vorbis)
pkg_check_modules(ffmpeg REQUIRED IMPORTED_TARGET
                  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(highway REQUIRED IMPORTED_TARGET libhwy)

# For the tools, tests and benchmarks; never linked into the game.
find_package(GTest REQUIRED)
pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(vorbis_tools REQUIRED IMPORTED_TARGET ogg vorbis vorbisenc vorbisfile)
