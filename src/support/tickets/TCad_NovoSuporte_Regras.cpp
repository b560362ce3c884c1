// The rules a ticket carries for the screens: what its save does elsewhere, the checks of the
// logged-in technician, the grade escalation, the attendance totals and the failed-contact
// e-mail.

#include "support/tickets/TCad_NovoSuporte.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TEsperaLinha.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "integrations/T_EMail.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "support/tickets/TNovoSuporteTextos.h"
#include "support/tickets/TTecnicoSuporte.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

#include <QDateTime>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 kCancelado = 255;
const QString kSemDepartamento = u"Técnico não cadastrado em um departamento!"_s;
const QString kUltimoGrau
    = u"Usuário já cadastrado no último grau.\rProcesso de repassar para o próximo grau cancelado!"_s;
const QString kRepasseCancelado = u"Processo de repassar para o próximo grau cancelado!"_s;

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

bool Finalizado(int pStatus)
{
    return pStatus == int(TNovoSuporteStatus::NvSupSt_Finalizado);
}

bool Encerrado(int pStatus)
{
    return Finalizado(pStatus) || pStatus == int(TNovoSuporteStatus::NvSupSt_SemSolucao);
}

// Hours to the next contact of a follow-up by its frequency; none for a frequency the
// follow-ups do not know.
std::optional<int> HorasAteProximoContato(const Variant &pFrequencia)
{
    static const int horas[] = { 24, 168, 360, 720 };
    if (pFrequencia.IsNullOrEmpty())
        return std::nullopt;
    const int frequencia = pFrequencia.AsInteger();
    if (frequencia < 0 || frequencia >= int(std::size(horas)))
        return std::nullopt;
    return horas[frequencia];
}

} // namespace

// ---- save -------------------------------------------------------------------------------------

// Every post owes the rules; the holder the database knows is taken at the first post since the
// last write (none for a new ticket), so that posting twice before saving alerts as once.
void TCad_NovoSuporte::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    if (!FRegrasPendentes || FDtSet->State() == dsInsert)
        FUsuarioGravado = FDtSet->OldValue(Campo(u"FK_USUARIO_DIGITACAO"_s)->Index());
    FRegrasPendentes = true;
}

void TCad_NovoSuporte::LoadFromDB(const QList<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    if (FDtSet->State() != dsBrowse)
        return;
    FRegrasPendentes = false;
    FUsuarioGravado = Variant::Null();
    FContatoAcompanhamento = 0;
}

// The ticket handed to another user than the one saving it.
std::optional<TCad_NovoSuporte::TAlertaPendente> TCad_NovoSuporte::AlertaDevido()
{
    if (!FRegrasPendentes || FDtSet->IsEmpty())
        return std::nullopt;
    const TField &usuario = *Campo(u"FK_USUARIO_DIGITACAO"_s);
    if (usuario.IsNull() || usuario.AsInteger() == TDadosGerais::getInstance().UsuarioAtual().ID
        || usuario.AsVariant() == FUsuarioGravado)
        return std::nullopt;
    const int tipoSuporte = Campo(u"TIPO_SUPORTE"_s)->AsInteger();
    const bool tarefa = tipoSuporte == int(TSuporteTipo::SupTp_TarefaSuporte);
    return TAlertaPendente { usuario.AsInteger(), tarefa ? TAlrTp_NovaTarefaSuporte : TAlrTp_NovoSuporte,
        tipoSuporte };
}

// The rules' writes go first in the ticket's own write, so they commit or roll back with it;
// the alert waits for the commit of the ticket's transaction, also when a caller holds it open
// around this write, and its failure leaves the saved ticket saved.
void TCad_NovoSuporte::SendToDB()
{
    const TNotifyEvent antes = FOnBeforeSendDB;
    const TNotifyEvent depois = FOnAfterSendDB;
    const bool regras = FRegrasPendentes;
    const std::optional<TAlertaPendente> alerta = AlertaDevido();
    const int contato = FContatoAcompanhamento;
    FOnBeforeSendDB = [this, antes, regras](TBaseSistema *Sender) {
        if (regras)
            AplicarRegras();
        if (antes)
            antes(Sender);
    };
    // The ticket's key is known once its row is written.
    FOnAfterSendDB = [this, depois, contato](TBaseSistema *Sender) {
        if (contato != 0)
            LigarContato(contato);
        if (depois)
            depois(Sender);
    };
    const auto repor = qScopeGuard([&] {
        FOnBeforeSendDB = antes;
        FOnAfterSendDB = depois;
    });
    TBaseSistema::SendToDB();
    FContatoAcompanhamento = 0;
    FRegrasPendentes = false;
    FUsuarioGravado = Variant::Null();
    if (alerta)
        EnviarAlerta(*FTransaction, *alerta);
}

// Only the statement that linked the contact starts it: a contact another workstation linked
// meanwhile (or still holds after a short wait) refuses the whole save.
void TCad_NovoSuporte::LigarContato(int pContato)
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    qint64 ligados = 0;
    const bool livre = TEsperaLinha::Executar([&] {
        ligados = banco.ExecuteSQLLinhas(FTransaction,
            u"update ACOMPANHAMENTO_ITEM set FK_SUPORTE = ? where ID = ? and coalesce(FK_SUPORTE, 0) = 0"_s,
            { Campo(u"ID"_s)->AsVariant(), Variant(pContato) });
    });
    if (!livre || ligados != 1)
        throw TExceptionValidacao(MensagemContatoJaIniciado());
}

QString TCad_NovoSuporte::MensagemContatoJaIniciado()
{
    return u"Este contato do acompanhamento já foi iniciado em outra estação; o suporte não foi gravado."_s;
}

void TCad_NovoSuporte::AplicarRegras()
{
    if (FDtSet->IsEmpty())
        return;
    const Variant suporte = Campo(u"ID"_s)->AsVariant();
    const int status = Campo(u"STATUS"_s)->IsNull() ? -1 : Campo(u"STATUS"_s)->AsInteger();
    if (suporte.IsNullOrEmpty())
        return;
    if (Finalizado(status))
        FinalizarTarefaEVisitas(suporte);
    if (Encerrado(status))
        ResponderAcompanhamento(suporte);
}

void TCad_NovoSuporte::FinalizarTarefaEVisitas(const Variant &pSuporte)
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    const Variant tarefa = banco.GetLookup(
        pSuporte, u"FK_NEW_SUPORTE"_s, u"TAREFA_SUPORTE"_s, u"ID"_s, QString(), FTransaction, false);
    if (!tarefa.IsNullOrEmpty())
        banco.ExecuteSQL(FTransaction, u"UPDATE TAREFA_SUPORTE SET STATUS = :STATUS WHERE ID = :ID"_s,
            { Variant(int(TTarefaSuporte::TaSp_Finalizado)), tarefa });
    for (const QString &ligacao : { u"FK_NEW_SUPORTE"_s, u"FK_ACOMPANHANTE_NEW_SUPORTE"_s }) {
        const Variant visita = banco.GetLookup(
            pSuporte, ligacao, u"SUPORTE_EXTERNO"_s, u"ID"_s, QString(), FTransaction, false);
        if (!visita.IsNullOrEmpty())
            banco.ExecuteSQL(FTransaction, u"UPDATE SUPORTE_EXTERNO SET STATUS = :STATUS WHERE ID = :ID"_s,
                { Variant(1), visita });
    }
}

// A follow-up already finished (STATUS 2) stays finished; its open contact is still closed.
void TCad_NovoSuporte::ResponderAcompanhamento(const Variant &pSuporte)
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    const Variant acompanhamento = banco.GetLookup(pSuporte, u"FK_SUPORTE"_s, u"ACOMPANHAMENTO_ITEM"_s,
        u"FK_ACOMPANHAMENTO"_s, u"DATA_HORA_FIM IS NULL"_s, FTransaction, false);
    if (acompanhamento.IsNullOrEmpty())
        return;
    const QList<Variant> dados = banco.GetLookup(acompanhamento, u"ID"_s, u"ACOMPANHAMENTO"_s,
        QStringList { u"STATUS"_s, u"FREQUENCIA"_s }, QString(), FTransaction, false);
    const bool finalizado = !dados.value(0).IsNullOrEmpty() && dados.value(0).AsInteger() == 2;
    const std::optional<int> horas = HorasAteProximoContato(dados.value(1));
    const TDateTime agora = banco.GetDateTime();
    if (!finalizado && horas) {
        const TDate proxima = TPN_DataBase::ProximoDiaUtil(
            0, agora + *horas / 24.0, Inteiro(Campo(u"FK_EMPRESA"_s)->AsVariant()), FTransaction);
        banco.ExecuteSQL(FTransaction,
            u"UPDATE ACOMPANHAMENTO SET STATUS = :STATUS, PROXIMA_DATA = CAST(:PROXIMA_DATA AS DATE) WHERE ID = :ID"_s,
            { Variant(0), Variant::DateTime(std::floor(proxima)), acompanhamento });
    }
    banco.ExecuteSQL(FTransaction,
        u"UPDATE ACOMPANHAMENTO_ITEM SET DATA_HORA_FIM = :DATA_HORA_FIM "
        "WHERE FK_SUPORTE = :FK_SUPORTE AND DATA_HORA_FIM IS NULL"_s,
        { Variant::DateTime(agora), pSuporte });
}

void TCad_NovoSuporte::EnviarAlerta(TAbsTransaction &pTransacao, const TAlertaPendente &pAlerta)
{
    const TAlertTipoInfo &tipo = AlertTipoInfo()[pAlerta.Tipo];
    const QString metaDados = pAlerta.Tipo == TAlrTp_NovoSuporte
        ? u"{\"tipo_suporte\":%1}"_s.arg(pAlerta.TipoSuporte)
        : QString();
    TOtr_GlobalAlert::AddEventoAposGravar(pTransacao, TAlertTipo(pAlerta.Tipo), { pAlerta.Usuario },
        tipo.Titulo, tipo.Mensagem, metaDados, tipo.Sistemas);
}

// ---- technician -------------------------------------------------------------------------------

void TCad_NovoSuporte::CadSuporteBloqueado()
{
    const Variant tecnico = TTecnicoSuporte::Tecnico(FTransaction);
    if (tecnico.IsNull())
        throw TExceptionErroInterno(u"Usuário não cadastrado como técnico!"_s);
    const Variant grau = TTecnicoSuporte::Grau(tecnico, FTransaction);
    if (grau.IsNullOrEmpty())
        throw TExceptionErroInterno(u"Usuário não cadastrado em um Departamento!"_s);
    if (grau.AsInteger() == 0 || grau.AsInteger() == 1)
        return;
    if (!TPN_ControleUsuario::Permissao(u"FuncIniciarSuporte"_s, T_ModulosSistema::Modulos()))
        throw TExceptionErroInterno(u"Este Usuário não pode Iniciar Novo Suporte!"_s);
}

void TCad_NovoSuporte::InformacoesTecnico()
{
    FTempoEsgotadoAviso = false;
    const TTecnicoSuporte::TIntegrante integrante
        = TTecnicoSuporte::Integrante(FTransaction, kSemDepartamento);
    if (integrante.Grau < 0 || integrante.Grau > 6)
        return;
    const QString coluna = integrante.Grau == 0 ? u"TEMPO_ADM"_s : u"TEMPO_GRAU_%1"_s.arg(integrante.Grau);
    FTempoUsuario = Inteiro(TTecnicoSuporte::Departamento(integrante.Departamento, coluna, FTransaction));
}

bool TCad_NovoSuporte::PermiteRepassarParaADM()
{
    const TTecnicoSuporte::TIntegrante integrante
        = TTecnicoSuporte::Integrante(FTransaction, kSemDepartamento);
    const Variant ultimo = TTecnicoSuporte::Departamento(integrante.Departamento, u"GRAU"_s, FTransaction);
    return integrante.Grau == 0 || (!ultimo.IsNullOrEmpty() && integrante.Grau == ultimo.AsInteger());
}

void TCad_NovoSuporte::ProximoGrau()
{
    const TTecnicoSuporte::TIntegrante integrante
        = TTecnicoSuporte::Integrante(FTransaction, kSemDepartamento);
    const int ultimo
        = Inteiro(TTecnicoSuporte::Departamento(integrante.Departamento, u"GRAU"_s, FTransaction));
    if (integrante.Grau == ultimo || integrante.Grau >= 6)
        throw TExceptionErroInterno(kUltimoGrau);
    if (integrante.Grau == 0)
        EscolherGrau(ultimo, kRepasseCancelado);
    else
        Campo(u"GRAU"_s)->SetAsInteger(integrante.Grau + 1);
}

void TCad_NovoSuporte::SelecionarGrau(int pSuporteID)
{
    Variant ultimo;
    try {
        ultimo = FTransaction->AbsDataBase()->GetLookup(pSuporteID, u"FK_CADASTRO_DEPARTAMENTO"_s,
            u"SUPORTE_DEPARTAMENTO"_s, u"GRAU"_s, QString(), FTransaction, true);
    } catch (const std::exception &) {
        ultimo = Variant::Null();
    }
    if (ultimo.IsNullOrEmpty())
        throw TExceptionErroInterno(u"Departamento não configurado corretamente!"_s);
    EscolherGrau(ultimo.AsInteger(), u"Processo de selecionar o grau cancelado!"_s);
}

void TCad_NovoSuporte::EscolherGrau(int pGrauMaximo, const QString &pCancelado)
{
    const quint8 escolhido = TfOtr_ConsultaTipo::GrauRepasseSuporte(quint8(pGrauMaximo));
    if (escolhido == kCancelado)
        throw TExceptionErroInterno(pCancelado);
    Campo(u"GRAU"_s)->SetAsInteger(escolhido);
}

TDepartamentoListaEspera TCad_NovoSuporte::TipoListaEspera()
{
    try {
        const TTecnicoSuporte::TIntegrante integrante
            = TTecnicoSuporte::Integrante(FTransaction, kSemDepartamento);
        const Variant tipo
            = TTecnicoSuporte::Departamento(integrante.Departamento, u"TIPO_LISTA_ESPERA"_s, FTransaction);
        if (Inteiro(tipo) == int(TDepartamentoListaEspera::TDpLsEsp_Pontuacao))
            return TDepartamentoListaEspera::TDpLsEsp_Pontuacao;
    } catch (const std::exception &) {
    }
    return TDepartamentoListaEspera::TDpLsEsp_Fila;
}

// ---- failed-contact e-mail --------------------------------------------------------------------

QString TCad_NovoSuporte::CorpoEmailTentativa(int pTentativa, const QString &pProtocolo,
    const QString &pCnpjCpf, TDateTime pMomento, const QString &pFone1, const QString &pFone2)
{
    const QDateTime momento = Rtl::ToQDateTime(pMomento);
    const QString dia = momento.toString(u"dd/MM/yyyy"_s);
    const QString hora = momento.toString(u"HH:mm:ss"_s);
    QStringList linhas { u"Chamado..: Suporte"_s, u"Protocolo: "_s + pProtocolo, QString(),
        u"Tentativa de Contato:"_s, u"Dia..: "_s + dia, u"Hora.: "_s + hora, QString(), u"Caro Cliente,"_s };
    if (pTentativa < 3) {
        linhas
            << u"Em resposta a tratativa, registrada em "_s + dia + u" as "_s + hora + u" horas,"_s
            << u"para o CNPJ: "_s + pCnpjCpf << u" realizei tentativa de contato e não obtive sucesso."_s
            << QString()
            << u"Informo que, caso não consigamos completar o contato (nas próximas tentativas), o chamado "
               "será finalizado, em 3 dias úteis (considerando a partir da data do primeiro e-mail recebido)."_s
            << QString() << u"Mantenho-me à disposição."_s << QString() << u"Atenciosamente."_s;
    } else {
        linhas << u"Identificamos um chamado em espera referente ao atendimento para Suporte no dia "_s + dia
                + u" as "_s + hora + u" horas,"_s
               << u"para o CNPJ: "_s + pCnpjCpf
               << u"Devido as várias tentativas de contato o protocolo de atendimento nro: "_s + pProtocolo
                + u" foi encerrado."_s
               << QString() << u"Ficamos a disposição para melhor lhe ajudar."_s;
    }
    linhas << QString() << u"Fones para contato:"_s << pFone1 << pFone2;
    return linhas.join(u'\r');
}

void TCad_NovoSuporte::SendEmailTentativa()
{
    Variant conta;
    try {
        const TTecnicoSuporte::TIntegrante integrante
            = TTecnicoSuporte::Integrante(FTransaction, kSemDepartamento);
        conta = TTecnicoSuporte::Departamento(integrante.Departamento, u"FK_EMAIL_PADRAO"_s, FTransaction);
    } catch (const TExceptionErroInterno &) {
        return; // no technician of a department: no account to send with
    }
    const QString destino = Campo(u"LKP_CLI_EMAIL"_s)->AsString().trimmed();
    if (Inteiro(conta) == 0 || destino.isEmpty())
        return;
    const int tentativa = std::max(1, Inteiro(Campo(u"QTD_TENTATIVAS"_s)->AsVariant()));
    TMensagem mensagem;
    T_EMail::AddTDestinatario(mensagem, destino);
    mensagem.Assunto = u"Tentativa de contato"_s;
    mensagem.Mensagem = CorpoEmailTentativa(tentativa, Campo(u"PROTOCOLO"_s)->AsString(),
        Campo(u"LKP_CLI_CNPJ_CPF"_s)->AsString(), Rtl::Now(),
        TInstallSettings::Get(u"SUPORTE_FONE_CONTATO_1"_s, u"(48) 3000-0000"_s),
        TInstallSettings::Get(u"SUPORTE_FONE_CONTATO_2"_s, u"(48) 99900-0000"_s));
    T_EMail::EnviarSegundoPlano(T_EMail::GetConfig(conta.AsInteger(), FTransaction), { mensagem }, {});
}
