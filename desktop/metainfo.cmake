# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the AppStream metainfo of PAASZONDAG_APP_ID to METAINFO_OUTPUT, with a homepage and
# a screenshot there when PAASZONDAG_HOMEPAGE is given. The build includes it; the install
# test runs it with cmake -P to check the file as a packager who gives a homepage gets it.
set(PAASZONDAG_METAINFO_URLS "")
if(PAASZONDAG_HOMEPAGE)
    set(PAASZONDAG_METAINFO_URLS
"  <url type=\"homepage\">${PAASZONDAG_HOMEPAGE}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>Easter 2024 and the feast days that depend on it</caption>
      <image>${PAASZONDAG_HOMEPAGE}/screenshot.png</image>
    </screenshot>
  </screenshots>
")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/${PAASZONDAG_APP_ID}.metainfo.xml.in ${METAINFO_OUTPUT} @ONLY)
