// "Finalizar [F10]": the finishing options of the attendance window. The option decides the
// ticket's new state and where it goes; the interval is closed and the ticket saved with its
// intervals, attachments and tags in one write. A concluded ticket of the basic window starts
// the customer's satisfaction survey on a worker.
//
// Everything an option changes before its save (grade, department, bands, holder, state,
// attempts, dates) is put back when the option fails or is cancelled, so that nothing of a
// refused finishing is saved later by accident.

#include "support/desk/TfCad_NovoSuporteMultiplo.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "integrations/T_EMail.h"
#include "integrations/T_PesquisaSatisfacaoWhatsApp.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "support/desk/TTagsSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfCad_NovoSuportePontuacao.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using TStatus = TNovoSuporteStatus;

enum TOpcao : quint8 {
    Concluido,
    ProximoGrau,
    OutroDepartamento,
    OutroTecnico,
    Pausar,
    SemSolucao,
    SemContatoPausar,
    SemContatoListaEspera,
};
enum TOpcaoCurta : quint8 { CurtaConcluido, CurtaPausar, CurtaOutroTecnico };

const QStringList kCamposFinalizacao
    = { u"STATUS"_s, u"DATA_FINAL"_s, u"GRAU"_s, u"FK_CADASTRO_DEPARTAMENTO"_s, u"FK_USUARIO_DIGITACAO"_s,
          u"FK_TECNICO"_s, u"QTD_TENTATIVAS"_s, u"FAIXA_IMPACTO"_s, u"FAIXA_URGENCIA"_s, u"TAG"_s,
          u"TEMPO_TOTAL"_s, u"RESOLUCAO"_s, u"QTD_ATENDIMENTO"_s };

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

void Exigir(bool pPreenchido, const QString &pMensagem)
{
    if (!pPreenchido)
        throw TExceptionValidacao(pMensagem);
}

const QStringList &Legenda()
{
    static const QStringList linhas = {
        u"1 - Finalizar como concluído: Atendimentos encerrados com sucesso."_s,
        u"2 – Repassar para o próximo grau: Próxima etapa de atendimento para o mesmo departamento."_s,
        u"3 – Repassar para outro Departamento: Repasse de chamado para outro departamento."_s,
        u"4 – Repassar para outro Técnico: Direciona o chamado para um técnico em específico."_s,
        u"5 – Pausar atendimento: Ao pausar o atendimento é possível dar continuidade posteriormente."_s,
        u"    (Este não envia e-mail de tentativa)."_s,
        u"6 – Finalizar sem solução: É realizado o atendimento com o cliente, porém trata-se de um caso"_s,
        u"    sem solução por parte do Suporte."_s,
        u"7 – Sem Contato com cliente – Pausar: Não foi possível o contato com o cliente, é possível "_s,
        u"    pausar e realizar uma nova tentativa de contato posteriormente, não retornando o mesmo"_s,
        u"    para a espera em lista.(Cliente é informado por e-email da tentativa)."_s,
        u"8 – Sem Contato com cliente – Lista de espera: Não foi possível o contato com o cliente, "_s,
        u"    então o mesmo receberá um e-mail informando sobre a tentativa de contato realizada, seu "_s,
        u"    chamado retorna para espera em lista, sendo possível que outro técnico realize uma nova "_s,
        u"    tentativa de contato."_s,
    };
    return linhas;
}

} // namespace

void TfCad_NovoSuporteMultiplo::Btn_FinalizarClick()
{
    if (!Btn_Finalizar->hasFocus())
        Btn_Finalizar->setFocus();
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    ValidarFinalizacao();
    const TCamposFinalizacao guardados = GuardarCampos();
    bool concluido = false;
    try {
        concluido = FluxoCurto() ? FinalizarFluxoCurto(agora) : FinalizarOitoOpcoes(agora);
    } catch (...) {
        // A failure after the save (the attempt e-mail) leaves the saved ticket as it is.
        if (EmEdicao(*FCadastro))
            RestaurarCampos(guardados);
        throw;
    }
    if (!concluido)
        RestaurarCampos(guardados);
    if (TfCad_NovoSuporte *mesa = TfCad_NovoSuporte::PrimeiraAberta())
        mesa->PesquisasContinuas(this);
    // A cancelled choice leaves the ticket in edit and the window open.
    if (!EmAtendimento())
        Close();
}

void TfCad_NovoSuporteMultiplo::ValidarFinalizacao()
{
    Exigir(!Vazio(*FCadastro->Campo(u"ASSUNTO"_s)), u"o campo assunto deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastro->Campo(u"PROBLEMA"_s)), u"o campo problema deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastro->Campo(u"CONTATO"_s)), u"o campo contato deve ser preenchido!"_s);
    Exigir(Mult_Tags->Count() > 0, u"o campo TAG deve ser preenchido!"_s);
    Exigir(!Vazio(*FCadastroAtendimento->Campo(u"SOLUCAO"_s)), u"o campo análise deve ser preenchido!"_s);
    if (!FluxoCurto() && !Externo()) {
        Exigir(
            !Vazio(*FCadastro->Campo(u"ACESSO_REMOTO"_s)), u"o campo Acesso Remoto deve ser preenchido!"_s);
        const QString email = FCadastro->Campo(u"CONTATO_E_MAIL"_s)->AsString().trimmed();
        Exigir(email.isEmpty() || T_EMail::ValidarEmail(email),
            u"O E-Mail digitado no campo  E-Mail é inválido!"_s);
    }
    TField &contatado = *FCadastro->Campo(u"CONTATADO_POR"_s);
    const bool escolhido
        = !contatado.IsNull() && contatado.AsInteger() != int(TSuporteContatado::TSupCtt_Nenhum);
    if (escolhido)
        return;
    if (!Externo())
        throw TExceptionValidacao(u"Campo \"CONTATADO POR\" não pode ser vazio!"_s);
    contatado.SetAsInteger(int(TSuporteContatado::TSupCtt_Interno));
}

TfCad_NovoSuporteMultiplo::TCamposFinalizacao TfCad_NovoSuporteMultiplo::GuardarCampos() const
{
    TCamposFinalizacao campos;
    for (const QString &nome : kCamposFinalizacao)
        campos.Ticket.append({ nome, FCadastro->Campo(nome)->AsVariant() });
    campos.FimIntervalo = FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->AsVariant();
    return campos;
}

void TfCad_NovoSuporteMultiplo::RestaurarCampos(const TCamposFinalizacao &pCampos)
{
    if (!EmEdicao(*FCadastro))
        FCadastro->Editar();
    for (const auto &[nome, valor] : pCampos.Ticket)
        FCadastro->Campo(nome)->SetAsVariant(valor);
    if (!EmEdicao(*FCadastroAtendimento))
        FCadastroAtendimento->Editar();
    FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->SetAsVariant(pCampos.FimIntervalo);
}

// The interval is posted with its end, so that the times are summed over closed intervals.
void TfCad_NovoSuporteMultiplo::FecharIntervalo(TDateTime pAgora)
{
    if (!EmEdicao(*FCadastroAtendimento))
        FCadastroAtendimento->Editar();
    FCadastroAtendimento->Campo(u"DATA_FINAL"_s)->SetAsDateTime(pAgora);
    FCadastroAtendimento->Gravar();
}

// A failed write leaves ticket and interval in edit again: the attendance goes on.
void TfCad_NovoSuporteMultiplo::Salvar()
{
    FCadastro->Campo(u"TAG"_s)->SetAsString(TTagsSuporte::Texto(*Mult_Tags));
    if (EmEdicao(*FCadastroAtendimento))
        FCadastroAtendimento->Gravar();
    FCadastro->Gravar();
    try {
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Editar();
        FCadastroAtendimento->Editar();
        throw;
    }
    HabilitaForm(false);
    HabilitaItem(false);
}

void TfCad_NovoSuporteMultiplo::ConferirPontuacao()
{
    if (FCadastro->TipoListaEspera() != TDepartamentoListaEspera::TDpLsEsp_Pontuacao)
        return;
    if (TfCad_NovoSuportePontuacao::Mostrar(this, FCadastro) != mrOk)
        throw TExceptionValidacao(u"Finalização do Atendimento cancelada pelo usuário!"_s);
}

void TfCad_NovoSuporteMultiplo::RepassarDepartamento()
{
    const int departamento = TPN_Consulta::Departamento(
        u"exists(select SD.ID from SUPORTE_DEPARTAMENTO SD where SD.FK_CADASTRO_DEPARTAMENTO = "
        "CADASTRO_DEPARTAMENTO.ID)"_s);
    if (departamento == 0)
        throw TExceptionValidacao(u"Selecione um Departamento!"_s);
    ConferirPontuacao();
    FCadastro->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsInteger(departamento);
    FCadastro->SelecionarGrau(departamento);
}

void TfCad_NovoSuporteMultiplo::RepassarTecnico()
{
    QString condicao = u"USU.STATUS = 0 and exists(select SD.ID from SUPORTE_DEPARTAMENTO SD "
                       "where SD.FK_CADASTRO_DEPARTAMENTO = CADF.FK_DEPARTAMENTO)"_s;
    if (!FCadastro->PermiteRepassarParaADM())
        condicao += u" and not exists(select 1 from SUPORTE_DEPTO_INTEGRANTE SDI "
                    "where SDI.FK_CADASTRO = USU.FK_FUNCIONARIO and SDI.GRAU = 0)"_s;
    const int usuario = TPN_ConsultaEspecifica::FuncionarioCargo(condicao);
    if (usuario == 0)
        throw TExceptionValidacao(u"Selecione um usuário!"_s);
    FCadastro->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(usuario);
    FCadastro->Campo(u"FK_TECNICO"_s)
        ->SetAsVariant(TBaseDadosPadrao::BD()->GetLookup(
            Variant(usuario), u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), nullptr, false));
    FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TStatus::NvSupSt_Aguardando));
}

bool TfCad_NovoSuporteMultiplo::FinalizarOitoOpcoes(TDateTime pAgora)
{
    TField &status = *FCadastro->Campo(u"STATUS"_s);
    const bool primeiro = FCadastroAtendimento->DtSet()->RecordCount() == 1;
    switch (TfOtr_ConsultaTipo::FinalizacaoDeSuporte(primeiro)) {
    case Concluido:
        FecharIntervalo(pAgora);
        status.SetAsInteger(int(TStatus::NvSupSt_Finalizado));
        FCadastro->Campo(u"DATA_FINAL"_s)->SetAsDateTime(pAgora);
        FCadastro->PreencherTempo();
        Salvar();
        IniciarPesquisa();
        return true;
    case ProximoGrau:
        FCadastro->ProximoGrau();
        ConferirPontuacao();
        FecharIntervalo(pAgora);
        status.SetAsInteger(int(TStatus::NvSupSt_EmEspera));
        Salvar();
        return true;
    case OutroDepartamento:
        RepassarDepartamento();
        FecharIntervalo(pAgora);
        status.SetAsInteger(int(TStatus::NvSupSt_EmEspera));
        Salvar();
        return true;
    case OutroTecnico:
        RepassarTecnico();
        FecharIntervalo(pAgora);
        Salvar();
        return true;
    case Pausar:
        FecharIntervalo(pAgora);
        status.SetAsInteger(int(TStatus::NvSupSt_Aguardando));
        FCadastro->PreencherTempo();
        Salvar();
        return true;
    case SemSolucao:
        FecharIntervalo(pAgora);
        status.SetAsInteger(int(TStatus::NvSupSt_SemSolucao));
        FCadastro->Campo(u"DATA_FINAL"_s)->SetAsDateTime(pAgora);
        FCadastro->PreencherTempo();
        Salvar();
        return true;
    case SemContatoPausar:
        return TentativaSemContato(false, pAgora);
    case SemContatoListaEspera:
        return TentativaSemContato(true, pAgora);
    default:
        return false;
    }
}

// The attempts of every attendance of a ticket add up; the third closes it without solution.
bool TfCad_NovoSuporteMultiplo::TentativaSemContato(bool pListaEspera, TDateTime pAgora)
{
    TField &tentativas = *FCadastro->Campo(u"QTD_TENTATIVAS"_s);
    const int anteriores = tentativas.IsNull() ? 0 : tentativas.AsInteger();
    tentativas.SetAsInteger(anteriores + 1);
    const bool limite = anteriores + 1 >= 3;
    FecharIntervalo(pAgora);
    TField &status = *FCadastro->Campo(u"STATUS"_s);
    if (limite) {
        status.SetAsInteger(int(TStatus::NvSupSt_SemSolucao));
        FCadastro->Campo(u"DATA_FINAL"_s)->SetAsDateTime(pAgora);
    } else {
        status.SetAsInteger(int(pListaEspera ? TStatus::NvSupSt_EmEspera : TStatus::NvSupSt_Aguardando));
    }
    Salvar();
    FCadastro->SendEmailTentativa();
    QCoreApplication::processEvents();
    if (limite)
        TPN_Mensagem::Aviso(
            u"Limite de tentativas sem sucesso excedido, o Suporte foi finalizado sem solução!"_s);
    return true;
}

bool TfCad_NovoSuporteMultiplo::FinalizarFluxoCurto(TDateTime pAgora)
{
    TField &status = *FCadastro->Campo(u"STATUS"_s);
    const quint8 opcao = TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(Externo());
    if (opcao == CurtaConcluido || opcao == CurtaPausar) {
        FecharIntervalo(pAgora);
        const bool concluido = opcao == CurtaConcluido;
        status.SetAsInteger(int(concluido ? TStatus::NvSupSt_Finalizado : TStatus::NvSupSt_Aguardando));
        if (concluido)
            FCadastro->Campo(u"DATA_FINAL"_s)->SetAsDateTime(pAgora);
        FCadastro->PreencherTempo();
        Salvar();
        return true;
    }
    if (opcao == CurtaOutroTecnico && !Externo()) {
        RepassarTecnico();
        FecharIntervalo(pAgora);
        Salvar();
        return true;
    }
    return false;
}

// The worker gets copies of what it needs and touches nothing of the window.
void TfCad_NovoSuporteMultiplo::IniciarPesquisa()
{
    T_PesquisaSatisfacaoWhatsApp::EnviarSegundoPlano(FCadastro->Campo(u"WHATSAPP"_s)->AsString(),
        FCadastro->Campo(u"CONTATO_E_MAIL"_s)->AsString(), FCadastro->Campo(u"ID"_s)->AsInteger());
}

void TfCad_NovoSuporteMultiplo::SpnBtn_FinalizarHelpClick()
{
    TPNForm legenda(this);
    legenda.setObjectName(u"fLegendasFinalizacao"_s);
    legenda.SetCaption(u"Legendas Finalização"_s);
    legenda.SetBorderStyle(TFormBorderStyle::bsDialog);
    legenda.SetPosition(TPosition::poScreenCenter);
    legenda.SetKeyPreview(true);
    legenda.OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, nullptr, nullptr);
    };
    auto *texto = new QLabel(Legenda().join(u'\n'), &legenda);
    texto->setObjectName(u"Lbl_Legenda"_s);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    texto->setFont(QFont(u"Segoe UI Light"_s, 12));
    auto *layout = new QVBoxLayout(&legenda);
    layout->addWidget(texto);
    legenda.resize(700, std::max(200, 22 * int(Legenda().size())));
    TPN_Interface::SetupInterface(&legenda);
    legenda.ShowModal();
}
