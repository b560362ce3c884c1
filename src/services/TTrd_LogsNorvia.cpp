#include "services/TTrd_LogsNorvia.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "services/TOtr_ApiUtilNorvia.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

const QString kNomeClasse = u"TTrd_LogsNorvia"_s;

// The resend window and the sent stamp follow the server's clock: a workstation whose clock is
// wrong would otherwise resend too early, or never.
const QString kSelecao = u"select first 10 * from SYS_BASE_LEGAL where ENVIADO = 'N' and STATUS = 1 and "
                         "(NORVIA_ENVIADO_DATA_HORA is null or "
                         "cast(NORVIA_ENVIADO_DATA_HORA as date) < dateadd(-%1 day to current_timestamp)) "
                         "with lock"_s;

int EmpresaConfigurada()
{
    try {
        return GSysCfg().Geral.CIEmpresaID;
    } catch (const std::exception &) {
        return 0;
    }
}

bool EhConflito(const std::exception &E)
{
    const auto *excecao = dynamic_cast<const Exception *>(&E);
    const QString mensagem = excecao ? excecao->Message() : QString::fromLocal8Bit(E.what());
    return mensagem.contains(u"DEADLOCK"_s, Qt::CaseInsensitive);
}

QString DataBarras(const QDate &pData)
{
    return pData.toString(u"yyyy\\MM\\dd"_s);
}

QString Hora(const QTime &pHora)
{
    return pHora.toString(u"HH:mm:ss.zzz"_s);
}

TTrd_LogsNorvia::TJson Valor(const TField &pCampo)
{
    if (pCampo.IsNull())
        return nullptr;
    switch (pCampo.DataType()) {
    case ftString:
    case ftWideString:
    case ftFixedChar:
    case ftFixedWideChar:
        return pCampo.AsString().trimmed().toStdString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftWord:
    case ftShortint:
    case ftByte:
    case ftLongWord:
    case ftAutoInc:
        return pCampo.AsLargeInt();
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftExtended:
    case ftSingle:
        return pCampo.AsFloat();
    case ftDate:
        return DataBarras(Rtl::ToQDateTime(pCampo.AsDateTime()).date()).toStdString();
    case ftTime:
        return Hora(Rtl::ToQDateTime(pCampo.AsDateTime()).time()).toStdString();
    case ftDateTime:
    case ftTimeStamp: {
        const QDateTime dataHora = Rtl::ToQDateTime(pCampo.AsDateTime());
        return QString(DataBarras(dataHora.date()) + u' ' + Hora(dataHora.time())).toStdString();
    }
    case ftBlob:
    case ftMemo:
    case ftFmtMemo:
    case ftWideMemo:
        return pCampo.AsString().toStdString();
    default:
        return pCampo.AsString().trimmed().toStdString();
    }
}

} // namespace

TTrd_LogsNorvia::TTrd_LogsNorvia()
    : TTrd_Trabalhador(kNomeClasse)
    , FEmpresaID(EmpresaConfigurada())
    , FMinutosAleatorios(QRandomGenerator::global()->bounded(1, 31))
{
}

TTrd_LogsNorvia::~TTrd_LogsNorvia() = default;

bool TTrd_LogsNorvia::Elegivel(int pEmpresaID)
{
    return pEmpresaID != 0
        && !ListaNumerosConfigurada(u"LOG_BASE_LEGAL_IDS_DEMONSTRACAO"_s, u"9999,12345,54321"_s)
                .contains(pEmpresaID);
}

TTrd_LogsNorvia::TJson TTrd_LogsNorvia::DataSetParaJSON(TAbsQuery &pConsulta)
{
    TJson linhas = TJson::array();
    for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next()) {
        TJson linha = TJson::object();
        for (int i = 0; i < pConsulta.FieldCount(); ++i)
            linha[pConsulta.Fields(i)->FieldName().toStdString()] = Valor(*pConsulta.Fields(i));
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

void TTrd_LogsNorvia::Execute()
{
    // The API client lives and dies on this thread, as each thread has its own.
    FNorviaUtilApi = std::make_unique<TOtr_ApiUtilNorvia>();
    try {
        if (Aguarda(FMinutosAleatorios * 60000))
            Repetir();
    } catch (const std::exception &E) {
        if (!EhConflito(E)) {
            ReportarErro(std::current_exception(), E);
            Aguarda(kEsperaAposErroMs);
        }
    }
    FNorviaUtilApi.reset();
}

void TTrd_LogsNorvia::Repetir()
{
    bool drenado = false;
    while (!PedidoParar()) {
        if (DB().Connected())
            Desconectar();
        if (drenado) {
            drenado = false;
            Aguarda(kEsperaDrenadoMs);
            continue;
        }
        if (!Aguarda(kEsperaLoteMs))
            return;
        if (Elegivel(FEmpresaID)) {
            Conectar();
            drenado = EnviaLote();
        } else {
            drenado = true;
        }
    }
}

bool TTrd_LogsNorvia::EnviaLote()
{
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> selecao(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    int lidas = 0;
    try {
        selecao->SQL().SetText(kSelecao.arg(kDiasReenvio));
        selecao->Open();
        lidas = selecao->RecordCount();
        if (lidas > 0 && !EnviarEMarcar(*transacao, *selecao)) {
            // The locks go before the pause, so no other copy meets them while this one waits.
            selecao->Close();
            transacao->Rollback();
            Aguarda(kEsperaFalhaEnvioMs);
            return lidas < kTamanhoLote;
        }
        selecao->Close();
        transacao->Commit();
    } catch (...) {
        selecao.reset();
        try {
            transacao->Rollback();
        } catch (...) {
        }
        throw;
    }
    return lidas < kTamanhoLote;
}

bool TTrd_LogsNorvia::EnviarEMarcar(TAbsTransaction &pTrans, TAbsQuery &pSelecao)
{
    TJson lote = TJson::object();
    lote["EMPRESA_BL"] = QString::number(FEmpresaID).toStdString();
    lote["DADOS_BL"] = DataSetParaJSON(pSelecao);
    if (!FNorviaUtilApi->logBaseLegal(TApiUtilControllers::TApUtlUsr_BaseLegal, lote))
        return false;
    QList<int> ids;
    for (pSelecao.First(); !pSelecao.Eof(); pSelecao.Next())
        ids << pSelecao.FieldByName(u"ID"_s).AsInteger();
    QString filtro;
    TPN_DataBase::FiltraNros(filtro, u"ID"_s, &ids, false);
    DB().ExecuteSQL(&pTrans,
        u"update SYS_BASE_LEGAL set ENVIADO = 'S', NORVIA_ENVIADO_DATA_HORA = current_timestamp where "_s
            + filtro,
        {});
    return true;
}

// The error log is written from the main thread; the report queues itself there.
void TTrd_LogsNorvia::ReportarErro(std::exception_ptr pErro, const std::exception &E)
{
    try {
        Sincronizar([pErro] {
            try {
                std::rethrow_exception(pErro);
            } catch (const std::exception &X) {
                TPN_Interface::ExceptionSave(nullptr, X);
            }
        });
    } catch (...) {
    }
    Reportar(E);
}
