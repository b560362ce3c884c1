#pragma once
// Where a catalogue member hands its finished lookup definition over to be shown. Normally the
// definition's own Execute shows the dialog; a substitute installed for a while (a test, a
// script) receives the definition instead and answers the result, without any window.

#include "core/Rtl_Variant.h"

#include <functional>

class TAbsTransaction;
class TConsultaGenerica;

class TExecutorConsulta {
public:
    TExecutorConsulta() = delete;

    using TExecutor = std::function<Variant(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao)>;

    // The result of the dialog (or of the substitute): unassigned, Null or the chosen value.
    static Variant Executar(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao = nullptr);

    // While it lives, every lookup of the catalogues goes to pExecutor; the one it replaced
    // comes back when it ends, so substitutes nest.
    class TSubstituto {
    public:
        explicit TSubstituto(TExecutor pExecutor);
        ~TSubstituto();
        TSubstituto(const TSubstituto &) = delete;
        TSubstituto &operator=(const TSubstituto &) = delete;

    private:
        TExecutor FAnterior;
    };

private:
    static TExecutor &Atual();
};
