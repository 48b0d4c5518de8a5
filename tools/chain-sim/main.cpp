// chain-sim: plays the master board and its displays on a pseudo-terminal or serial device,
// records every decoded command as a JSON line and, with --window, shows the displays.
#include "ChainLine.h"
#include "ChainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Carries a signal into the event loop: the handler writes to end 1 and a notifier watches end 0.
// It is global because a signal handler gets no context of its own.
int g_signalPipe[2] = {-1, -1};

// Few functions may be called inside a signal handler; write() is one of them, while quitting the
// application is not.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// Ends the event loop cleanly on SIGTERM, SIGINT and SIGHUP, so that the link is removed.
void quitOnSignals()
{
    // Without the pipe no handler is installed, and the signals keep the action they had.
    if (::pipe(g_signalPipe) != 0)
        return;
    auto* n =
        new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    // The byte is not read back, as the first one already ends the loop. A signal that comes
    // before exec() waits in the pipe and ends the loop once it runs.
    QObject::connect(n, &QSocketNotifier::activated, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &sa, nullptr);
}

// Returns the exit code, so main() can report and leave in one statement. Messages go to stderr
// because stdout may be carrying the records.
int fail(const QString& text)
{
    std::fprintf(stderr, "chain-sim: %s\n", qPrintable(text));
    return 1;
}

// An option that is not given succeeds and leaves *out at its default. Text that is not wholly a
// number, such as 12x, or a value below min fails without touching *out.
bool number(const QCommandLineParser& p, const QString& name, int min, int* out)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < min)
        return false;
    *out = v;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The options are parsed before an application object exists, so the arguments are collected
    // from argv here.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A stand-in for the LED display chain."));
    const QList<QCommandLineOption> options{
        {QStringLiteral("link"), QStringLiteral("Make a symlink PATH to the pseudo-terminal."),
         QStringLiteral("PATH")},
        {QStringLiteral("device"), QStringLiteral("Play the chain on serial device DEV."),
         QStringLiteral("DEV")},
        {QStringLiteral("window"), QStringLiteral("Show the displays in a window.")},
        {QStringLiteral("geometry"),
         QStringLiteral("Place and size the window as X11's WxH+X+Y (a negative offset counts "
                        "from the right or bottom edge of the screen), e.g. 400x760-0+0."),
         QStringLiteral("GEOMETRY")},
        {QStringLiteral("log"), QStringLiteral("Write the JSON records to FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("delay"), QStringLiteral("Answer MS milliseconds late."),
         QStringLiteral("MS")},
        {QStringLiteral("drop-every"), QStringLiteral("Leave out every Nth answer."),
         QStringLiteral("N")},
        {QStringLiteral("throttle"), QStringLiteral("Keep to the pace of a 9600 baud line.")},
        {QStringLiteral("gap"),
         QStringLiteral("Silence in MS after which a command missing bytes is cut short "
                        "(2000)."),
         QStringLiteral("MS")},
        {QStringLiteral("displays"), QStringLiteral("Displays in the chain (128)."),
         QStringLiteral("N")},
        {QStringLiteral("columns"),
         QStringLiteral("Displays per row, as the PC's grid columns (12)."), QStringLiteral("N")},
    };
    p.addOptions(options);
    p.addHelpOption();
    p.addVersionOption();
    // parse() only reports errors and does not act on --version or --help, so both are handled by
    // hand below.
    if (!p.parse(args))
        return fail(p.errorText());
    if (p.isSet(QStringLiteral("version"))) {
        std::printf("chain-sim %s\n", LUMORA_VERSION);
        return 0;
    }
    if (p.isSet(QStringLiteral("help"))) {
        // The parser names the program only once an application object exists; the help is
        // printed before one is made (it needs no display).
        const QString name = args.isEmpty() || QFileInfo(args.first()).fileName().isEmpty()
                                 ? QStringLiteral("chain-sim")
                                 : QFileInfo(args.first()).fileName();
        std::fputs(qPrintable(p.helpText().replace(QStringLiteral("<executable_name>"), name)),
                   stdout);
        return 0;
    }

    AnswerOptions answers;
    answers.silent = p.isSet(QStringLiteral("silent"));
    answers.throttle = p.isSet(QStringLiteral("throttle"));
    int gap = 2000;
    ViewSettings view;
    // The targets already hold their defaults, which number() keeps for options not given.
    if (!number(p, QStringLiteral("delay"), 0, &answers.delayMs) ||
        !number(p, QStringLiteral("drop-every"), 1, &answers.dropEvery) ||
        !number(p, QStringLiteral("gap"), 1, &gap) ||
        !number(p, QStringLiteral("displays"), 1, &view.displays) ||
        !number(p, QStringLiteral("columns"), 1, &view.columns))
        return fail(QStringLiteral("--delay, --drop-every, --gap, --displays and --columns "
                                   "take a whole number (at least 1; --delay at least 0)"));
    // A larger number is cut down without a message: --displays 200 plays 128.
    view.displays = qMin(view.displays, 128);
    if (p.isSet(QStringLiteral("device")) && p.isSet(QStringLiteral("link")))
        return fail(QStringLiteral("--link names a pseudo-terminal; a --device has its own path"));

    std::optional<WindowGeometry> geometry;
    // Checked before the application object is made, so a bad value is reported even where there
    // is no display to open a window on.
    if (p.isSet(QStringLiteral("geometry"))) {
        geometry = parseGeometry(p.value(QStringLiteral("geometry")));
        if (!geometry)
            return fail(QStringLiteral("--geometry takes WxH, +X+Y or both, e.g. 400x760-0+0"));
    }

    const bool window = p.isSet(QStringLiteral("window"));
    // QApplication needs a display; without --window the core application lets the program run
    // where there is none.
    std::unique_ptr<QCoreApplication> app(window ? new QApplication(argc, argv)
                                                 : new QCoreApplication(argc, argv));
    // Needs the application object for its notifier, and comes before the link is made, so that a
    // signal from then on still leads through the clean-up after exec().
    quitOnSignals();

    // The log, parser and clock are declared before the line, which uses them through its sink and
    // its parser reference; locals are destroyed in reverse order, so they outlive it.
    QFile log;
    if (p.isSet(QStringLiteral("log"))) {
        log.setFileName(p.value(QStringLiteral("log")));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(
                QStringLiteral("cannot write %1: %2").arg(log.fileName(), log.errorString()));
    } else if (!log.open(stdout, QIODevice::WriteOnly)) {
        return fail(QStringLiteral("cannot write the records to standard output"));
    }

    ChainParser parser(gap);
    QElapsedTimer clock;
    clock.start();
    ChainWindow* win = nullptr;
    QString lastFault;
    qint64 seq = 0;
    // Stamps each record with a running number from 1 and the milliseconds since the clock
    // started. The latest fault is kept aside for the window, which gets it on each refresh.
    auto sink = [&](const QJsonObject& record) {
        QJsonObject r = record;
        r[QStringLiteral("seq")] = ++seq;
        r[QStringLiteral("t")] = clock.elapsed();
        log.write(QJsonDocument(r).toJson(QJsonDocument::Compact) + '\n');
        // Lets whoever follows the output see each record as it happens instead of when a buffer
        // fills.
        log.flush();
        if (r.value(QStringLiteral("event")).toString() == QLatin1String("fault"))
            lastFault = r.value(QStringLiteral("fault")).toString();
    };

    // Opening the line can already call the sink, so the log and clock must be ready by now. With
    // --device, the record of the line opening therefore comes before the "ready" record.
    ChainLine line(parser, answers, sink);
    QString device, error;
    if (p.isSet(QStringLiteral("device"))) {
        device = p.value(QStringLiteral("device"));
        if (!line.openDevice(device, &error))
            return fail(QStringLiteral("cannot open %1: %2").arg(device, error));
    } else if (!line.openPty(&device, &error)) {
        return fail(QStringLiteral("cannot open a pseudo-terminal: %1").arg(error));
    }

    // Empty when a device is played, since --device and --link together were refused above.
    const QString linkPath = p.value(QStringLiteral("link"));
    if (!linkPath.isEmpty()) {
        // Only a link left by an earlier run is replaced; any other file stays untouched.
        const QFileInfo fi(linkPath);
        // exists() follows the link and is false when its target is gone, as with a link whose
        // pseudo-terminal has closed; isSymLink() still finds that one.
        if (fi.exists() || fi.isSymLink()) {
            if (!fi.isSymLink())
                return fail(QStringLiteral("%1 exists and is not a link").arg(linkPath));
            QFile::remove(linkPath);
        }
        if (!QFile::link(device, linkPath))
            return fail(QStringLiteral("cannot make the link %1").arg(linkPath));
    }

    // Sent once the link is in place, so a program that waits for this record can open the path at
    // once.
    sink(QJsonObject{{QStringLiteral("event"), QStringLiteral("ready")},
                     {QStringLiteral("device"), device},
                     {QStringLiteral("link"), linkPath},
                     {QStringLiteral("state"), parser.state().toJson()}});
    // With --log, standard output is free of records and carries one line instead: the path to
    // open.
    if (p.isSet(QStringLiteral("log"))) {
        std::printf("%s\n", qPrintable(linkPath.isEmpty() ? device : linkPath));
        std::fflush(stdout);
    }

    if (window) {
        win = new ChainWindow(parser.state(), view, clock, linkPath.isEmpty() ? device : linkPath);
        // With win as the context object the connection ends when the window is deleted, so the
        // line cannot refresh a window that is gone.
        QObject::connect(&line, &ChainLine::changed, win, [&] { win->refresh(lastFault); });
        if (geometry && geometry->width > 0)
            win->resize(geometry->width, geometry->height);
        // Fits the window to the screen first and moves it second, since the position depends on
        // the final size. It captures locals of main() by reference, which stay alive while the
        // event loop runs.
        const auto place = [&] {
            if (!geometry || !geometry->hasPosition)
                return;
            const QScreen* screen =
                win->screen() ? win->screen() : QGuiApplication::primaryScreen();
            if (!screen)
                return;
            const QRect area = screen->availableGeometry();
            // A window asked to be taller or wider than the screen keeps within it.
            const QSize extra = win->frameGeometry().size() - win->size();
            // The room for the content is the screen less the frame: with 1080 rows available and
            // 30 taken by the frame, the window may be 1050 high.
            const QSize room = area.size() - extra;
            if (win->width() > room.width() || win->height() > room.height())
                win->resize(win->size().boundedTo(room));
            // move() sets the corner of the frame, not of the content, so the frame's size is what
            // counts here.
            win->move(placeFrame(*geometry, win->frameGeometry().size(), area));
        };
        place();
        win->show();
        // The window manager's frame is known only once the window is up; place it again.
        QTimer::singleShot(300, win, place);
    }

    const int rc = app->exec();
    // The window goes while the application, the parser's state and the clock it was given still
    // exist. Without --window this deletes a null pointer, which does nothing.
    delete win;
    // Another run may have put its own link at this path meanwhile, and that one must stay. The
    // pseudo-terminal is still open here, so its device path cannot have passed to another run,
    // and a matching target means that the link is ours.
    if (!linkPath.isEmpty() && QFileInfo(linkPath).isSymLink() &&
        QFileInfo(linkPath).symLinkTarget() == device)
        QFile::remove(linkPath);
    return rc;
}
