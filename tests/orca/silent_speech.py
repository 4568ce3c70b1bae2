"""A speech server for Orca that says nothing. Orca logs every utterance
("SPEECH OUTPUT: '...'") before it hands it to its speech server, so a test
reads what a user would hear from the log, with no sound device and no
speech-dispatcher, whose start can hang where there is no sound."""

from orca import debug, speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def sayAll(self, utteranceIterator, progressCallback):
        # Orca logs a say-all's pieces only when it has no server at all, and
        # moves on as the server reports them spoken: this one logs each and
        # reports it spoken at once.
        context = None
        for context, _acss in utteranceIterator:
            debug.println(debug.LEVEL_INFO, "SPEECH OUTPUT: '%s'" % context.utterance, True)
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
