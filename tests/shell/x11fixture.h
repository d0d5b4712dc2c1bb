// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program fixture for tests on a real screen: the program always on the
// fixed clock, its stderr kept for reading, extra variables as "NAME=value",
// and the screen compared with the engine's prediction.

#include "viewfixture.h"

#include "programfixture.h"

class X11Fixture : public ProgramFixture {
protected:
    static constexpr int kProgramClock = 1700000000;

    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (!HasFatalFailure()) RequireServerTools();
        forwardErrors = false;
    }

    void StartServer(QSize size)
    {
        screenSize = size;
        ProgramFixture::StartServer();
    }

    // extra: environment variables added for the program only.
    void StartProgram(const QStringList& arguments = {}, const QStringList& extra = {})
    {
        QProcessEnvironment environment;
        environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
        for (const QString& variable : extra) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        ProgramFixture::StartProgram(arguments, environment);
    }

    // Runs a command-line tool on the test's display; its output lands in lastOutput.
    bool Run(const QString& tool, const QStringList& arguments, int timeoutMs = 10000)
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(tool, arguments);
        const bool finished = process.waitForFinished(timeoutMs);
        lastOutput = process.readAllStandardOutput();
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QImage WholeScreen() { return Screen(QRect(QPoint(0, 0), screenSize)); }

    // What a light-blue client area of this size shows after `presses` reactions from the program's seed.
    static QImage Predicted(const QSize& client, const QSize& screen, int presses)
    {
        CReferenceEngine reference(client, screen);
        SeedRandom(kProgramClock);
        for (int i = 0; i < presses; ++i) reference.ReactToPress();
        return reference.m_surface.Image();
    }

    static QImage Filled(const QSize& size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};
