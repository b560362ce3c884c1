#include "services/TOtr_GlobalAlert.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/Rtl_Variant.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComum.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsEvent.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TEsperaLinha.h"
#include "data/TPN_DataBase.h"
#include "widgets/TPNMainForm.h"
#include "services/TAlertEntrada.h"
#include "services/TTrd_Alert.h"
#include "services/T_AlertConfig.h"
#include "services/TfOtr_AlertCentral.h"
#include "services/TfOtr_AlertPopup.h"
#include "services/TfOtr_AlertWindow.h"
#include "shell/TAlertasShell.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPendentesExibidos = 10;
constexpr int kHistoricoListado = 15;

TAbsDataBase &BD()
{
    return *TBaseDadosPadrao::BD();
}

QString SimNao(bool pValor)
{
    return pValor ? u"S"_s : u"N"_s;
}

// Width of the bell's number by its digits.
int LarguraContador(int pContador)
{
    return pContador < 10 ? 10 : pContador < 100 ? 11 : 13;
}

QString Receptores(int pTipo, const QList<TTipoModuloSistema> &pSistema, int pEmpresa, int pRegistroId)
{
    QString sql = u"select * from ALRT_REGISTRO al\n"
                  "inner join ALRT_REGISTRO_TOPICO alt on alt.FK_ALRT_REGISTRO =al.ID\n"_s;
    sql += AlertTipoIsento(pTipo) ? u"where 1 = 1\n"_s : u"where al.STATUS = :STATUS\n"_s;
    if (!pSistema.isEmpty()) {
        QString filtro;
        TPN_DataBase::FiltraNros(filtro, u"al.SISTEMA"_s, CodigosSistema(pSistema), false);
        sql += u"and "_s + filtro + u'\n';
    }
    if (pEmpresa > 0)
        sql += u"and ((al.FK_EMPRESA = :EMPRESA) or (al.FK_EMPRESA is null))\n"_s;
    sql += u"and alt.TIPO = :TIPO\nand alt.STATUS = :STATUS\nand alt.SILENCIADO = 'N'\n"_s;
    if (pRegistroId > 0)
        sql += u"and al.ID = :REGISTRO\n"_s;
    return sql;
}

// The de-duplicating delete and the insert of one alert copy, prepared once for all receivers.
struct TComandosAlerta {
    explicit TComandosAlerta(TAbsTransaction &pTransacao, bool pComEmpresa)
        : Excluir(pTransacao.GetNewAbsSQL())
        , Inserir(pTransacao.GetNewAbsSQL())
        , Evento(pTransacao.GetNewAbsSQL())
    {
        if (pComEmpresa) {
            Excluir->SQL().SetText(
                u"DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO "
                "AND FK_EMPRESA = :FK_EMPRESA"_s);
            Inserir->SQL().SetText(
                u"INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,EXIBIDO,"
                "CHAVE_ALERTA,FK_EMPRESA,MD5) VALUES ((SELECT RESULT FROM SP_GET_GENERATOR('GEN_ALERTA')),"
                ":FK_ALRT_REGISTRO,:MENSAGEM,:ASSUNTO,:TIPO,:METADATA,CURRENT_TIMESTAMP,'N',:CHAVE_ALERTA,"
                ":FK_EMPRESA,:MD5)"_s);
        } else {
            Excluir->SQL().SetText(
                u"DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"_s);
            Inserir->SQL().SetText(
                u"INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,EXIBIDO,"
                "CHAVE_ALERTA,MD5) VALUES ((SELECT RESULT FROM SP_GET_GENERATOR('GEN_ALERTA')),"
                ":FK_ALRT_REGISTRO,:MENSAGEM,:ASSUNTO,:TIPO,:METADATA,CURRENT_TIMESTAMP,'N',:CHAVE_ALERTA,:MD5)"_s);
        }
        Evento->SQL().SetText(u"EXECUTE PROCEDURE EXECUTE_EVENT (:CHAVE_ALERTA); "_s);
    }

    std::unique_ptr<TAbsSQL> Excluir;
    std::unique_ptr<TAbsSQL> Inserir;
    std::unique_ptr<TAbsSQL> Evento;
};

} // namespace

std::unique_ptr<TOtr_GlobalAlert> TOtr_GlobalAlert::FInstancia;

TOtr_GlobalAlert::TOtr_GlobalAlert()
    : FMaquinaSerial(Maquina())
{
    FTimerDelete.setInterval(kIntervaloVarredura);
    connect(&FTimerDelete, &QTimer::timeout, this, &TOtr_GlobalAlert::TimerDeleteTimer);
}

// The delivery thread goes first: it may be waiting for this object on the main thread.
TOtr_GlobalAlert::~TOtr_GlobalAlert()
{
    FThread.reset();
    for (const auto &popup : FPopups)
        delete popup.data();
    for (const auto &painel : FPaineis)
        delete painel.data();
    FAlertCentral.reset();
    if (!FDB) {
        // Freed after the connection (a singleton left to the end of the program): the
        // connection took its events and its transactions, this one included, with it.
        (void)FTrans.release();
        return;
    }
    if (FDB->Event()) {
        FDB->Event()->SetMonitoring(false);
        FDB->Event()->SetOnEvent({});
    }
    if (FTrans) {
        try {
            while (FTrans->InTransaction())
                FTrans->Rollback();
        } catch (...) {
            // A lost connection took the level with it.
        }
    }
}

void TOtr_GlobalAlert::INICIALIZAR()
{
    FInstancia.reset();
    FEncerrado = false;
    TAlertasShell &shell = AlertasShell();
    shell.SetDisplay = [](QLabel *pLabel, QWidget *pShape) {
        if (!FEncerrado)
            getInstance().SetDisplay(pLabel, pShape);
    };
    shell.Inicializa = [] {
        if (!FEncerrado)
            getInstance().Inicializa();
    };
    shell.AbrirCentral = [](const TLinksCentral &pLinks) {
        if (FEncerrado)
            return;
        TOtr_GlobalAlert &servico = getInstance();
        TfOtr_AlertCentral &central = servico.AlertCentral();
        central.AbrirPainelCentral = pLinks.AbrirPainelCentral;
        central.AbrirNotificacaoCliente = pLinks.AbrirNotificacaoCliente;
        central.AbrirHistorico = pLinks.AbrirHistorico;
        servico.OpenCentral();
    };
    TAbsDataBase::InstalarReconectarAlerta([] {
        if (isEnabled())
            getInstance().Reconectar();
    });
}

bool TOtr_GlobalAlert::isEnabled()
{
    return FInstancia != nullptr;
}

TOtr_GlobalAlert &TOtr_GlobalAlert::getInstance()
{
    if (!FInstancia)
        FInstancia.reset(new TOtr_GlobalAlert());
    return *FInstancia;
}

void TOtr_GlobalAlert::Finalizar()
{
    FEncerrado = true;
    FInstancia.reset();
}

QString TOtr_GlobalAlert::Maquina()
{
    return TPN_Sistema::GetIdentificadorMaquina();
}

// ---- raising ----------------------------------------------------------------------------------

QString TOtr_GlobalAlert::DigestoAlerta(
    int pTipo, const QString &pAssunto, const QString &pMensagem, const QString &pMetaData)
{
    const QString chave = pMensagem.left(kTamanhoMensagem) + u'-' + pAssunto + u'-' + QString::number(pTipo)
        + u'-' + pMetaData;
    return QString::fromLatin1(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(chave)));
}

void TOtr_GlobalAlert::AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
    const QString &pMensagem, const QString &pMetaData, const QList<TTipoModuloSistema> &pSistema,
    int pEmpresa, TAbsTransaction *pTransaction, int pRegistroId)
{
    const QString mensagem = pMensagem.left(kTamanhoMensagem);
    const QString md5 = DigestoAlerta(pTipo, pAssunto, mensagem, pMetaData);
    const QString evento = AlertTipoInfo()[pTipo].Evento;
    std::unique_ptr<TAbsTransaction> propria(pTransaction ? nullptr : BD().GetNewAbsTransaction());
    TAbsTransaction &transacao = pTransaction ? *pTransaction : *propria;
    std::unique_ptr<TAbsQuery> receptores(transacao.GetNewAbsQuery());
    const bool comEmpresa = pEmpresa > 0;
    EmTransacao(transacao, [&] {
        receptores->SQL().SetText(Receptores(pTipo, pSistema, pEmpresa, pRegistroId));
        receptores->ParamByName(u"STATUS"_s).SetAsInteger(0);
        receptores->ParamByName(u"TIPO"_s).SetAsInteger(pTipo);
        if (comEmpresa)
            receptores->ParamByName(u"EMPRESA"_s).SetAsInteger(pEmpresa);
        if (pRegistroId > 0)
            receptores->ParamByName(u"REGISTRO"_s).SetAsInteger(pRegistroId);
        receptores->Open();
        TComandosAlerta comandos(transacao, comEmpresa);
        for (; !receptores->Eof(); receptores->Next()) {
            if (!pUsuarios.isEmpty()
                && !pUsuarios.contains(receptores->FieldByName(u"FK_SYS_USUARIO"_s).AsInteger()))
                continue;
            const int registro = receptores->FieldByName(u"FK_ALRT_REGISTRO"_s).AsInteger();
            comandos.Excluir->ParamByName(u"MD5"_s).SetAsString(md5);
            comandos.Excluir->ParamByName(u"FK_ALRT_REGISTRO"_s).SetAsInteger(registro);
            comandos.Inserir->ParamByName(u"FK_ALRT_REGISTRO"_s).SetAsInteger(registro);
            comandos.Inserir->ParamByName(u"MENSAGEM"_s).SetAsString(mensagem);
            comandos.Inserir->ParamByName(u"ASSUNTO"_s).SetAsString(pAssunto);
            comandos.Inserir->ParamByName(u"TIPO"_s).SetAsInteger(pTipo);
            comandos.Inserir->ParamByName(u"METADATA"_s).SetAsString(pMetaData);
            comandos.Inserir->ParamByName(u"CHAVE_ALERTA"_s).SetAsString(evento);
            comandos.Inserir->ParamByName(u"MD5"_s).SetAsString(md5);
            if (comEmpresa) {
                comandos.Excluir->ParamByName(u"FK_EMPRESA"_s).SetAsInteger(pEmpresa);
                comandos.Inserir->ParamByName(u"FK_EMPRESA"_s).SetAsInteger(pEmpresa);
            }
            // The receiver's delivery thread may be marking the copy shown: its commit is waited for.
            TEsperaLinha::ExecutarOuFalhar([&] { comandos.Excluir->ExecQuery(); });
            comandos.Inserir->ExecQuery();
            comandos.Evento->ParamByName(u"CHAVE_ALERTA"_s).SetAsString(evento);
            comandos.Evento->ExecQuery();
        }
        receptores->Close();
    });
}

const QString TOtr_GlobalAlert::kAlertaNaoEnviado
    = u"A gravação foi concluída, mas o alerta não pôde ser enviado:"_s;

void TOtr_GlobalAlert::AddEventoAposGravar(TAbsTransaction &pTransaction, TAlertTipo pTipo,
    const QList<int> &pUsuarios, const QString &pAssunto, const QString &pMensagem, const QString &pMetaData,
    const QList<TTipoModuloSistema> &pSistema)
{
    pTransaction.AposConfirmar([=] {
        try {
            AddEvento(pTipo, pUsuarios, pAssunto, pMensagem, pMetaData, pSistema);
        } catch (const std::exception &E) {
            const QString aviso = kAlertaNaoEnviado + u'\n' + MensagemDaCausa(E);
            const QCoreApplication *aplicacao = QCoreApplication::instance();
            if (aplicacao && QThread::currentThread() == aplicacao->thread())
                TPN_Mensagem::Aviso(aviso, static_cast<QWidget *>(nullptr));
            else
                qWarning("%s", qUtf8Printable(aviso));
        }
    });
}

// ---- start-up ---------------------------------------------------------------------------------

void TOtr_GlobalAlert::Inicializa()
{
    if (FIniciado)
        return;
    FSistemaAtual = TPN_Interface::SistemaAtual();
    FBarraModular = DetectarBarraModular();
    FEmpresaID = EscopoEmpresa();
    FDB = &BD();
    FTrans.reset(FDB->GetNewAbsTransaction());
    EmTransacao(*FTrans, [&] {
        RegistrarMaquina();
        SincronizarTopicos();
        ExibirPendentes();
        CarregarHistorico();
        LerSomAtivo();
    });
    AtualizarContador();
    FThread = std::make_unique<TTrd_Alert>(FRegistroId);
    AssinarEventos();
    FTimerDelete.start();
    for (T_AlertConfig *classe : std::as_const(FClasses))
        if (auto *obrigatorio = dynamic_cast<T_AlertConfigObrigatorio *>(classe))
            obrigatorio->verificar();
    FIniciado = true;
}

void TOtr_GlobalAlert::Reconectar()
{
    if (!FIniciado || !FDB)
        return;
    TAbsEvent *evento = FDB->Event();
    evento->SetMonitoring(false);
    evento->SetDB(FDB);
    AssinarEventos();
    EmTransacao(*FTrans, [&] { ExibirPendentes(); });
}

void TOtr_GlobalAlert::EventoRecebido(const QString &pEvento)
{
    if (FThread)
        FThread->AddLista(pEvento);
}

bool TOtr_GlobalAlert::DetectarBarraModular() const
{
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return true;
    const TPNMainForm *principal = TPNMainForm::MainForm();
    if (!principal)
        return false;
    for (const QObject *filho : principal->findChildren<QObject *>())
        if (filho->objectName().compare(u"Frm_BarraModular"_s, Qt::CaseInsensitive) == 0
            || filho->objectName().compare(u"Frm_BarraModularMainController"_s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int TOtr_GlobalAlert::EscopoEmpresa() const
{
    TSysCfgGeral &geral = GSysCfg().Geral;
    return geral.MultiEmpresa ? 0 : geral.CfgDefault().EmpresaId;
}

int TOtr_GlobalAlert::RegistroId()
{
    // The personal settings may come before the main window started the service.
    if (FRegistroId == 0 && TDadosGerais::getInstance().UsuarioAtual().ID != 0) {
        if (FEmpresaID < 0)
            FEmpresaID = EscopoEmpresa();
        RegistrarMaquina();
        SincronizarTopicos();
        LerSomAtivo();
    }
    return FRegistroId;
}

void TOtr_GlobalAlert::LerSomAtivo()
{
    const Variant som = BD().GetLookup(Variant(FRegistroId), u"ID"_s, u"ALRT_REGISTRO"_s, u"SOM_ATIVO"_s);
    FSomAtivo = !som.IsNullOrEmpty() && som.AsString() == u"S"_s;
}

void TOtr_GlobalAlert::RegistrarMaquina()
{
    const int usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    QString condicao = u"FK_SYS_USUARIO = %1 AND SISTEMA = %2"_s.arg(usuario).arg(FSistemaAtual);
    condicao += FEmpresaID < 1 ? u" AND FK_EMPRESA IS NULL"_s : u" AND FK_EMPRESA =%1"_s.arg(FEmpresaID);
    const Variant id
        = BD().GetLookup(Variant(FMaquinaSerial), u"MAQUINA"_s, u"ALRT_REGISTRO"_s, u"ID"_s, condicao);
    if (!id.IsNullOrEmpty()) {
        FRegistroId = id.AsInteger();
        return;
    }
    const int novo = BD().GetAutoIncrement(u"GEN_ALRT_REGISTRO"_s);
    if (FEmpresaID < 1)
        Executar(u"INSERT INTO ALRT_REGISTRO (ID,MAQUINA,FK_SYS_USUARIO,SISTEMA,STATUS) "
                 "VALUES (:ID,:MAQUINA,:FK_SYS_USUARIO,:SISTEMA,:STATUS)"_s,
            { novo, FMaquinaSerial, usuario, FSistemaAtual, 0 });
    else
        Executar(u"INSERT INTO ALRT_REGISTRO (ID,MAQUINA,FK_SYS_USUARIO,SISTEMA,STATUS,FK_EMPRESA) "
                 "VALUES (:ID,:MAQUINA,:FK_SYS_USUARIO,:SISTEMA,:STATUS,:FK_EMPRESA)"_s,
            { novo, FMaquinaSerial, usuario, FSistemaAtual, 0, FEmpresaID });
    FRegistroId = novo;
}

bool TOtr_GlobalAlert::TopicoPermitido(const TAlertTipoInfo &pInfo) const
{
    if (pInfo.Classe.isEmpty())
        return true;
    try {
        const TSysModulo modulo
            = TPN_ControleUsuario::ProcuraModulo(pInfo.Classe, T_ModulosSistema::Modulos());
        return TPN_ControleUsuario::PermissaoTipo(modulo) != TSysPermicao::SysPerc_Nao;
    } catch (...) {
        return false;
    }
}

void TOtr_GlobalAlert::SincronizarTopicos()
{
    QMap<int, int> ids;
    QMap<int, int> status;
    {
        std::unique_ptr<TAbsTransaction> leitura(BD().GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsQuery> topicos(leitura->GetNewAbsQuery());
        EmTransacao(*leitura, [&] {
            topicos->SQL().SetText(u"SELECT TIPO, STATUS, ID FROM ALRT_REGISTRO_TOPICO "
                                   "WHERE FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"_s);
            topicos->ParamByName(u"FK_ALRT_REGISTRO"_s).SetAsInteger(FRegistroId);
            for (topicos->Open(); !topicos->Eof(); topicos->Next()) {
                const int tipo = topicos->FieldByName(u"TIPO"_s).AsInteger();
                ids.insert(tipo, topicos->FieldByName(u"ID"_s).AsInteger());
                status.insert(tipo, topicos->FieldByName(u"STATUS"_s).AsInteger());
            }
            topicos->Close();
        });
    }
    for (const TAlertTipoInfo &info : AlertTipoInfo()) {
        const int desejado = TopicoPermitido(info) ? 0 : 1;
        if (ids.contains(info.Tipo)) {
            if (status.value(info.Tipo) != desejado)
                Executar(u"UPDATE ALRT_REGISTRO_TOPICO SET STATUS = :STATUS WHERE ID = :ID"_s,
                    { desejado, ids.value(info.Tipo) });
            continue;
        }
        Executar(u"INSERT INTO ALRT_REGISTRO_TOPICO (ID,FK_ALRT_REGISTRO,TIPO,SILENCIADO,STATUS) "
                 "VALUES (:ID,:FK_ALRT_REGISTRO,:TIPO,:SILENCIADO,:STATUS)"_s,
            { BD().GetAutoIncrement(u"GEN_ALRT_REGISTRO_TOPICO"_s), FRegistroId, info.Tipo, u"N"_s,
                desejado });
    }
}

void TOtr_GlobalAlert::AssinarEventos()
{
    QStringList eventos;
    std::unique_ptr<TAbsQuery> topicos(FTrans->GetNewAbsQuery());
    FTrans->StartTransaction();
    try {
        topicos->SQL().SetText(u"SELECT * FROM ALRT_REGISTRO_TOPICO WHERE STATUS = :STATUS AND SILENCIADO = "
                               ":SILENCIADO AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"_s);
        topicos->ParamByName(u"STATUS"_s).SetAsInteger(0);
        topicos->ParamByName(u"SILENCIADO"_s).SetAsString(u"N"_s);
        topicos->ParamByName(u"FK_ALRT_REGISTRO"_s).SetAsInteger(FRegistroId);
        for (topicos->Open(); !topicos->Eof(); topicos->Next()) {
            const int tipo = topicos->FieldByName(u"TIPO"_s).AsInteger();
            // The other product lines' types have no event of their own here.
            if (tipo >= 0 && tipo < kAlertTipoCount && !AlertTipoInfo()[tipo].Evento.isEmpty())
                eventos << AlertTipoInfo()[tipo].Evento;
        }
        topicos->Close();
        FTrans->Rollback();
    } catch (...) {
        FTrans->Rollback();
        throw;
    }
    TAbsEvent *alerta = FDB->Event();
    alerta->SetEvents(eventos);
    alerta->SetOnEvent([](const QString &pEvento) {
        if (isEnabled())
            getInstance().EventoRecebido(pEvento);
    });
    alerta->SetMonitoring(true);
}

void TOtr_GlobalAlert::ExibirPendentes()
{
    std::unique_ptr<TAbsQuery> pendentes(FTrans->GetNewAbsQuery());
    EmTransacao(*FTrans, [&] {
        pendentes->SQL().SetText(
            u"SELECT first %1 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO = :REGISTRO and "
            "DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY DATA_HORA DESC; "_s.arg(
                kPendentesExibidos));
        pendentes->ParamByName(u"EXIBIDO"_s).SetAsString(u"N"_s);
        pendentes->ParamByName(u"REGISTRO"_s).SetAsInteger(FRegistroId);
        for (pendentes->Open(); !pendentes->Eof(); pendentes->Next())
            ShowAlert(pendentes->FieldByName(u"ID"_s).AsInteger(),
                pendentes->FieldByName(u"TIPO"_s).AsInteger(),
                pendentes->FieldByName(u"ASSUNTO"_s).AsString(),
                pendentes->FieldByName(u"MENSAGEM"_s).AsString(),
                pendentes->FieldByName(u"METADATA"_s).AsString(),
                pendentes->FieldByName(u"DATA_HORA"_s).AsDateTime(),
                pendentes->FieldByName(u"FK_EMPRESA"_s).AsInteger(), true);
        pendentes->Close();
        std::unique_ptr<TAbsSQL> marcar(FTrans->GetNewAbsSQL());
        marcar->SQL().SetText(u"UPDATE ALERTA SET EXIBIDO = :PARAM1 WHERE EXIBIDO = :PARAM2 and "
                              "FK_ALRT_REGISTRO = :REGISTRO ;"_s);
        marcar->ParamByName(u"PARAM1"_s).SetAsString(u"S"_s);
        marcar->ParamByName(u"PARAM2"_s).SetAsString(u"N"_s);
        marcar->ParamByName(u"REGISTRO"_s).SetAsInteger(FRegistroId);
        marcar->ExecQuery();
    });
}

void TOtr_GlobalAlert::CarregarHistorico()
{
    std::unique_ptr<TAbsQuery> historico(FTrans->GetNewAbsQuery());
    EmTransacao(*FTrans, [&] {
        historico->SQL().SetText(
            u"SELECT FIRST 100 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO = :REGISTRO AND "
            "DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY DATA_HORA DESC; "_s);
        historico->ParamByName(u"EXIBIDO"_s).SetAsString(u"S"_s);
        historico->ParamByName(u"REGISTRO"_s).SetAsInteger(FRegistroId);
        int n = 0;
        for (historico->Open(); !historico->Eof(); historico->Next()) {
            const int empresa = historico->FieldByName(u"FK_EMPRESA"_s).AsInteger();
            if (n == kHistoricoListado) {
                const TAlertTipoInfo &resumo = AlertTipoInfo()[TAlrTp_NotificacoesPendentes];
                ShowAlert(kIdResumo, TAlrTp_NotificacoesPendentes, resumo.Titulo, resumo.Mensagem, QString(),
                    Rtl::Now(), empresa, false);
                n = kHistoricoListado + 1;
                continue;
            }
            const int id = historico->FieldByName(u"ID"_s).AsInteger();
            if (FAlertList.contains(id))
                continue;
            if (n < kHistoricoListado)
                ShowAlert(id, historico->FieldByName(u"TIPO"_s).AsInteger(),
                    historico->FieldByName(u"ASSUNTO"_s).AsString(),
                    historico->FieldByName(u"MENSAGEM"_s).AsString(),
                    historico->FieldByName(u"METADATA"_s).AsString(),
                    historico->FieldByName(u"DATA_HORA"_s).AsDateTime(), empresa, false);
            ++n;
        }
        historico->Close();
        if (FAlertCount < n) {
            FAlertCount = n;
            AtualizarContador();
        }
        if (FAlertList.isEmpty())
            return;
        QString listados;
        TPN_DataBase::FiltraNros(listados, u"ID"_s, FAlertList.keys(), false);
        std::unique_ptr<TAbsSQL> aparar(FTrans->GetNewAbsSQL());
        aparar->SQL().SetText(
            u"DELETE FROM ALERTA AL WHERE FK_ALRT_REGISTRO = :REGISTRO AND NOT (%1)"_s.arg(listados));
        aparar->ParamByName(u"REGISTRO"_s).SetAsInteger(FRegistroId);
        aparar->ExecQuery();
    });
}

// ---- the display decision ------------------------------------------------------------------------

void TOtr_GlobalAlert::ShowAlert(int pId, int pAlert, const QString &pAssunto, const QString &pMensagem,
    const QString &pMetaData, TDateTime pData, int pEmpresa, bool pExibePopUp)
{
    if (!FBarraModular)
        return;
    if (pAlert == TAlrTp_NovoLayout || pAlert < 0 || pAlert >= kAlertTipoCount) {
        ExcluirAlerta(pId);
        return;
    }
    const bool aplica = AlertTipoAplica(pAlert, FSistemaAtual);
    if (!aplica || (!AlertTipoIsento(pAlert) && !(GetConfig(pAlert) && GetConfigGeral()))) {
        ExcluirAlerta(pId);
        return;
    }
    RetirarCopiaSubstituida(pId, pAlert, pAssunto, pMensagem, pMetaData, pEmpresa);
    ++FAlertCount;
    TAlert alerta { pId, pAlert, pAssunto, pMensagem, pMetaData, pData, pEmpresa };
    if (T_AlertConfig *classe = FClasses.value(pAlert))
        alerta.FEvent = classe->Event();
    if (auto anterior = FAlertList.find(pId); anterior != FAlertList.end())
        Retirar(*anterior);
    MontarEntrada(alerta, false);
    if (pExibePopUp) {
        MontarEntrada(alerta, true);
        if (FSomAtivo)
            QApplication::beep();
    }
    FAlertList.insert(pId, alerta);
    AlertCentral().CheckAlerts();
    AtualizarContador();
}

// The database keeps one row of an identical alert, replacing the earlier copy under a new id
// (a reminder raised again at every cycle does so): the list drops the copy whose row the new
// one replaced, or each repeat would be listed beside it.
void TOtr_GlobalAlert::RetirarCopiaSubstituida(int pId, int pAlert, const QString &pAssunto,
    const QString &pMensagem, const QString &pMetaData, int pEmpresa)
{
    QList<int> copias;
    for (const TAlert &copia : std::as_const(FAlertList))
        if (copia.ID != pId && copia.FTipo == pAlert && copia.FTitulo == pAssunto && copia.FMensagem == pMensagem
            && copia.FMetaData == pMetaData && copia.FEmpresa == pEmpresa)
            copias << copia.ID;
    if (copias.isEmpty() || !FTrans || !AlertaGravado(pId))
        return;
    for (const int copia : std::as_const(copias)) {
        if (AlertaGravado(copia))
            continue;
        Retirar(FAlertList[copia]);
        FAlertList.remove(copia);
        FAlertCount = qMax(0, FAlertCount - 1);
    }
}

bool TOtr_GlobalAlert::AlertaGravado(int pId)
{
    std::unique_ptr<TAbsQuery> consulta(FTrans->GetNewAbsQuery());
    return EmTransacao(*FTrans, [&] {
        consulta->SQL().SetText(u"select count(*) QTDE from ALERTA where ID = :ID"_s);
        consulta->ParamByName(u"ID"_s).SetAsInteger(pId);
        consulta->Open();
        const bool gravado = consulta->FieldByName(u"QTDE"_s).AsInteger() > 0;
        consulta->Close();
        return gravado;
    });
}

void TOtr_GlobalAlert::MontarEntrada(TAlert &pAlert, bool pPopup)
{
    const TAlertEntrada::TDados dados { pAlert.ID, pAlert.FTipo, pAlert.FTitulo, pAlert.FMensagem,
        pAlert.FData, pAlert.FEmpresa };
    if (!pPopup) {
        auto *entrada = new TAlertEntrada(dados, true, nullptr);
        AlertCentral().AdicionarEntrada(entrada);
        FPaineis << entrada;
        pAlert.FMainPanel = entrada;
        return;
    }
    auto *popup = new TfOtr_AlertPopup(*this);
    auto *entrada = new TAlertEntrada(dados, false, nullptr);
    popup->ScrollBox->setWidget(entrada);
    FPaineis << entrada;
    FPopups << popup;
    pAlert.FPopup = popup;
    popup->show();
    popup->raise();
    popup->Animation(false);
}

// ---- entries: open, dismiss, silence, sweep -------------------------------------------------------

int TOtr_GlobalAlert::GetFreePosition() const
{
    if (FShowingList.isEmpty())
        return 1;
    QList<int> ocupadas = FShowingList;
    std::sort(ocupadas.begin(), ocupadas.end());
    if (ocupadas.first() > 1)
        return 1;
    for (qsizetype i = 0; i + 1 < ocupadas.size(); ++i)
        if (ocupadas[i + 1] > ocupadas[i] + 1)
            return ocupadas[i] + 1;
    return ocupadas.last() + 1;
}

void TOtr_GlobalAlert::Retirar(TAlert &pAlert)
{
    if (pAlert.FPopup && pAlert.FPopup->isVisible())
        pAlert.FPopup->SetInvisible();
    if (pAlert.FMainPanel)
        pAlert.FMainPanel->MarcarDeletar();
}

void TOtr_GlobalAlert::AbrirAlerta(int pId)
{
    auto alerta = FAlertList.find(pId);
    if (alerta == FAlertList.end())
        return;
    Retirar(*alerta);
    // A failing click action leaves the alert listed and its row in place.
    const TAlert copia = *alerta;
    if (copia.FEvent)
        copia.FEvent(copia.FMetaData);
    else
        OpenDialog(copia);
    if (pId != kIdResumo)
        ExcluirAlerta(pId);
    RemoverDaLista(pId);
}

void TOtr_GlobalAlert::FecharAlerta(int pId)
{
    auto alerta = FAlertList.find(pId);
    if (alerta == FAlertList.end())
        return;
    Retirar(*alerta);
    if (pId != kIdResumo)
        ExcluirAlerta(pId);
    try {
        RemoverDaLista(pId);
    } catch (...) {
        // The row is gone; a display that cannot be refreshed is refreshed by the next alert.
    }
}

void TOtr_GlobalAlert::SilenciarAlerta(int pId)
{
    auto alerta = FAlertList.find(pId);
    if (alerta == FAlertList.end())
        return;
    if (AlertTipoIsento(alerta->FTipo))
        throw TExceptionValidacao(u"Esse alerta não pode ser desativado!"_s);
    SetConfig(alerta->FTipo, false);
    FecharAlerta(pId);
}

void TOtr_GlobalAlert::RemoverDaLista(int pId)
{
    FAlertList.remove(pId);
    FAlertCount = FAlertList.size();
    AlertCentral().CheckAlerts();
    AtualizarContador();
}

void TOtr_GlobalAlert::TimerDeleteTimer()
{
    try {
        for (qsizetype i = FPaineis.size() - 1; i >= 0; --i) {
            TAlertEntrada *painel = FPaineis[i];
            if (!painel || painel->Deletar()) {
                delete painel;
                FPaineis.removeAt(i);
            }
        }
        for (qsizetype i = FPopups.size() - 1; i >= 0; --i) {
            TfOtr_AlertPopup *popup = FPopups[i];
            if (!popup || popup->isHidden()) {
                delete popup;
                FPopups.removeAt(i);
            }
        }
    } catch (...) {
        // The next sweep tries again.
    }
}

// ---- handlers, central and text window ------------------------------------------------------------

void TOtr_GlobalAlert::AddAlertClass(int pTipo, T_AlertConfig *pClass)
{
    if (FClasses.contains(pTipo))
        throw Exception(u"Já existe um tratamento registrado para o alerta %1."_s.arg(pTipo));
    FClasses.insert(pTipo, pClass);
}

void TOtr_GlobalAlert::RemoverAlertClass(T_AlertConfig *pClass)
{
    for (auto it = FClasses.begin(); it != FClasses.end();)
        it = it.value() == pClass ? FClasses.erase(it) : std::next(it);
}

TfOtr_AlertCentral &TOtr_GlobalAlert::AlertCentral()
{
    if (!FAlertCentral)
        FAlertCentral = std::make_unique<TfOtr_AlertCentral>(nullptr);
    return *FAlertCentral;
}

void TOtr_GlobalAlert::OpenCentral()
{
    TfOtr_AlertCentral &central = AlertCentral();
    central.CheckAlerts();
    if (!central.isVisible())
        central.show();
    central.Animation(false);
    for (TAlert &alerta : FAlertList)
        if (alerta.FPopup && alerta.FPopup->isVisible())
            alerta.FPopup->SetInvisible();
}

void TOtr_GlobalAlert::OpenDialog(const TAlert &pAlert)
{
    T_AlertWindow::Execute(pAlert.FTipo, pAlert.FTitulo, pAlert.FMensagem);
}

// During the start-up steps the service's transaction holds the rows it marked shown; a
// second transaction deleting one of them would meet its lock. The delivery thread marks the
// rows it delivered on its own connection: a row it is marking is waited for.
void TOtr_GlobalAlert::ExcluirAlerta(int pId)
{
    TAbsTransaction *transacao = FTrans && FTrans->InTransaction() ? FTrans.get() : nullptr;
    TEsperaLinha::ExecutarOuFalhar(
        [&] { BD().ExecuteSQL(transacao, u"DELETE FROM ALERTA WHERE ID = :ID"_s, { pId }); });
}

void TOtr_GlobalAlert::ClearAll()
{
    FAlertCount = 0;
    for (auto alerta = FAlertList.begin(); alerta != FAlertList.end(); ++alerta) {
        Retirar(*alerta);
        if (alerta.key() != kIdResumo)
            ExcluirAlerta(alerta.key());
    }
    FAlertList.clear();
    AlertCentral().CheckAlerts();
    AtualizarContador();
}

void TOtr_GlobalAlert::SetDisplay(QLabel *pLabel, QWidget *pShape)
{
    FLabel = pLabel;
    FShape = pShape;
}

void TOtr_GlobalAlert::AtualizarContador()
{
    if (!FLabel || !FShape)
        return;
    if (FAlertCount == 0) {
        FLabel->hide();
        FShape->hide();
        return;
    }
    FLabel->setText(QString::number(FAlertCount));
    const int largura = LarguraContador(FAlertCount);
    FLabel->resize(largura, FLabel->height());
    FShape->resize(largura, FShape->height());
    FShape->show();
    FLabel->show();
    FLabel->raise();
}

// ---- settings ---------------------------------------------------------------------------------

void TOtr_GlobalAlert::Executar(const QString &pSQL, const QList<Variant> &pValores)
{
    BD().ExecuteSQL(nullptr, pSQL, pValores);
    // The switches are read through the lookup cache; what was written must be seen at once.
    BD().CacheInvalidate(u"ALRT_REGISTRO"_s);
}

const QList<TAlertConfig> &TOtr_GlobalAlert::LoadCentral()
{
    if (FAlertListAll.isEmpty())
        for (const TAlertTipoInfo &info : AlertTipoInfo())
            FAlertListAll << TAlertConfig { info.Tipo, info.Caption };
    return FAlertListAll;
}

bool TOtr_GlobalAlert::GetConfigGeral()
{
    const Variant status = BD().GetLookup(Variant(RegistroId()), u"ID"_s, u"ALRT_REGISTRO"_s, u"STATUS"_s);
    return !status.IsNullOrEmpty() && status.AsInteger() != 1;
}

void TOtr_GlobalAlert::SetConfigGeral(bool pAtivo)
{
    Executar(
        u"UPDATE ALRT_REGISTRO set STATUS = :STATUS where ID = :ID;"_s, { pAtivo ? 0 : 1, RegistroId() });
}

bool TOtr_GlobalAlert::GetConfig(int pTipo)
{
    const Variant silenciado = BD().GetLookup(Variant(RegistroId()), u"FK_ALRT_REGISTRO"_s,
        u"ALRT_REGISTRO_TOPICO"_s, u"SILENCIADO"_s, u"STATUS = %1 AND TIPO = %2"_s.arg(0).arg(pTipo));
    return !silenciado.IsNullOrEmpty() && silenciado.AsString() != u"S"_s;
}

void TOtr_GlobalAlert::SetConfig(int pTipo, bool pAtivo)
{
    Executar(u"UPDATE ALRT_REGISTRO_TOPICO set SILENCIADO = :SILENCIADO "
             "where FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO and TIPO = :TIPO;"_s,
        { SimNao(!pAtivo), RegistroId(), pTipo });
}

void TOtr_GlobalAlert::SetSomAtivo(bool pAtivo)
{
    FSomAtivo = pAtivo;
    Executar(u"UPDATE ALRT_REGISTRO set SOM_ATIVO = :SOM_ATIVO where ID = :ID;"_s,
        { SimNao(pAtivo), RegistroId() });
}
