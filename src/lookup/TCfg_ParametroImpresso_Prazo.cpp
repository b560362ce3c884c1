// The default bill term and payment type of a company's printing parameters, asked for with
// the catalogue's lookups. Lives with the lookups, above the record, because it opens them.

#include "config/TCfg_ParametroImpresso.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"

using namespace Qt::StringLiterals;

namespace {

// The payment types the record's own lookup of FK_CLS_TIPO_PAGAMENTO keeps: any other choice
// would be cleared again as it is set, and the user's choice lost without a word.
const QString kTiposPagamentoAceitos = u"TIPO in (0,13,11)"_s;

struct TValidacaoDesligada {
    explicit TValidacaoDesligada(bool &pValida)
        : FValida(pValida)
    {
        FValida = false;
    }
    ~TValidacaoDesligada() { FValida = true; }
    bool &FValida;
};

} // namespace

// A company without a printing-parameter row has nothing to complete: saying so beats asking
// for a term that could not be stored. The row is read afresh: the lookup cache keeps this
// table for the whole session, and a term saved a moment ago would be asked for again.
void TCfg_ParametroImpresso::SetFaturaPrazoTipoPgtoDefault(int pEmpresa)
{
    TValidacaoDesligada validacao(FValida);
    const QList<Variant> atuais = Banco().GetLookup(Variant(pEmpresa), u"FK_EMPRESA"_s, u"PARAMETROS_IMPRESSO"_s,
        { u"FK_EMPRESA"_s, u"FK_CLS_FATURA_PRAZO"_s, u"FK_CLS_TIPO_PAGAMENTO"_s }, QString(), nullptr, false);
    if (atuais.value(0).IsNullOrEmpty())
        throw TExceptionValidacao(u"A empresa %1 não possui cadastro de parâmetros de impressos!"_s.arg(pEmpresa));
    const auto gravar = [this, pEmpresa](const QString &pCampo, int pChave) {
        LoadFromDB({ Variant(pEmpresa) });
        Editar();
        Campo(pCampo)->SetAsInteger(pChave);
        Gravar();
        SendToDB();
    };
    if (atuais.value(1).IsNullOrEmpty()) {
        TPN_Mensagem::Aviso(u"No parametro por empresa não está indicado o Prazo da Fatura padrão.\r"
                            "Selecione um prazo fatura!"_s);
        if (const int prazo = TPN_Consulta::FaturaPrazo(u"STATUS = 0 AND TIPO_CONTA in (0)"_s); prazo != 0)
            gravar(u"FK_CLS_FATURA_PRAZO"_s, prazo);
    }
    if (atuais.value(2).IsNullOrEmpty()) {
        TPN_Mensagem::Aviso(u"No parametro por empresa não está indicado o Tipo de Pagamento padrão.\r"
                            "Selecione um tipo de pagamento!"_s);
        if (const int tipo = TPN_Consulta::TipoPagamento(kTiposPagamentoAceitos, true, true); tipo != 0)
            gravar(u"FK_CLS_TIPO_PAGAMENTO"_s, tipo);
    }
}
