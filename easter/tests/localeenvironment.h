// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>
#include <string>

// Sets the locale variables for one case (nullptr: unset) and puts the old ones back.
class TLocaleEnvironment
{
public:
    static constexpr const char *Names[] = {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG"};

    explicit TLocaleEnvironment(const std::array<const char *, 4> &values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            m_saved[i] = qgetenv(Names[i]);
            m_wasSet[i] = qEnvironmentVariableIsSet(Names[i]);
            if (values[i])
                qputenv(Names[i], values[i]);
            else
                qunsetenv(Names[i]);
            m_shown += std::string(Names[i]) + "=" + (values[i] ? values[i] : "(unset)") + " ";
        }
    }
    ~TLocaleEnvironment()
    {
        for (std::size_t i = 0; i < m_saved.size(); ++i) {
            if (m_wasSet[i])
                qputenv(Names[i], m_saved[i]);
            else
                qunsetenv(Names[i]);
        }
    }

    // The variables as set, for a failure's trace.
    const std::string &Shown() const { return m_shown; }

private:
    std::array<QByteArray, 4> m_saved;
    std::array<bool, 4> m_wasSet{};
    std::string m_shown;
};
