#include "data/TBaseDadosCEP.h"

#include "core/TPN_String.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

namespace {

const char *const kConsultaBaseNova[] = {
    "SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
    "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA",
    "FROM CEPS a",
};

// A district is found by the sum of the street's first and last district codes.
const char *const kConsultaBaseAntiga[] = {
    "select",
    "  T.ABREV TIPO_LOGRADOURO,",
    "  M.NOME  LOGRADOURO,",
    "  B.NOME  Bairro,",
    "  L.NOME  Cidade,",
    "  L.UF",
    "from MAIN M",
    "inner join LOCALIDADES L on (M.LOCALIDADE = L.CODIGO)",
    "inner join BAIRROS     B on (B.LOCALIDADE = M.LOCALIDADE",
    "                         and B.CODIGO = (M.CODIGO_BAIRRO_INI + M.CODIGO_BAIRRO_FIM))",
    "inner join TIPO        T on (T.CODIGO = M.CODIGO_TIPO)",
    "where M.CEP = :CEP",
};

template <size_t N> void AdicionarLinhas(TAbsQuery &pQuery, const char *const (&pLinhas)[N])
{
    for (const char *linha : pLinhas)
        pQuery.SQL().Add(QString::fromUtf8(linha));
}

// Column names match in any case, so both layouts answer to these.
TEndereco EnderecoDaLinha(const TAbsQuery &pQuery)
{
    const auto texto
        = [&pQuery](const char *pCampo) { return pQuery.FieldByName(QString::fromUtf8(pCampo)).AsString(); };
    return TEndereco { texto("TIPO_LOGRADOURO"), texto("LOGRADOURO"), texto("Bairro"),
        TPN_String::SemAcento(texto("Cidade")), texto("UF") };
}

} // namespace

TBaseDadosCEP *TBaseDadosCEP::BD()
{
    static QMutex trava;
    static QPointer<TBaseDadosCEP> instancia;
    const QMutexLocker locker(&trava);
    if (!instancia)
        instancia = new TBaseDadosCEP(QCoreApplication::instance());
    return instancia;
}

bool TBaseDadosCEP::BaseNova()
{
    if (!VerificouBase) {
        // The catalogue memo outlives this object; a new object must look again.
        TPN_DataBase::ClearMetadataCache(this);
        FBaseNova = TPN_DataBase::TableExists(QStringLiteral("CEPS"), FTransaction);
        VerificouBase = true;
    }
    return FBaseNova;
}

// The newer layout compares with a literal, inner quotes doubled: a quote stays a character
// of the value, and a text of any length simply finds nothing. The older layout binds it.
void TBaseDadosCEP::MontarConsulta(bool pBaseNova, const QString &pCEP)
{
    FQuery->Close();
    FQuery->SQL().Clear();
    if (pBaseNova) {
        AdicionarLinhas(*FQuery, kConsultaBaseNova);
        FQuery->SQL().Add(QStringLiteral("WHERE a.CEP = ") + TPN_DataBase::QuotedStr(pCEP));
    } else {
        AdicionarLinhas(*FQuery, kConsultaBaseAntiga);
        FQuery->ParamByName(QStringLiteral("CEP")).SetAsString(pCEP);
    }
}

TEndereco TBaseDadosCEP::RetornaEndereco(const QString &pCEP)
{
    return EmTransacao(*FTransactionReadOnly, [&] {
        MontarConsulta(BaseNova(), pCEP);
        FQuery->Open();
        const TEndereco endereco = FQuery->Eof() ? TEndereco {} : EnderecoDaLinha(*FQuery);
        FQuery->Close();
        return endereco;
    });
}
