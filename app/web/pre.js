// Hiding the page is the same pause as minimising the window: the game saves at once.
(function () {
  function avisa(escondida) {
    if (Module.calledRun && Module._zunkopet_web_hidden) Module._zunkopet_web_hidden(escondida ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { avisa(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { avisa(true); });
  window.addEventListener('pageshow', function () { avisa(false); });
})();
