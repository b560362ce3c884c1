#include "support/management/TOtr_GerenciamentoNovoSuporteLista.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
#include "support/desk/TfCad_NovoSuportePontuacao.h"
#include "support/desk/TfOtr_ListaEsperaEditarInfo.h"
#include "support/management/TCns_NovoSuporteAndamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"

#include <QScopeGuard>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The positions of support (1, 7, 8) and fiscal (3) staff, of active users.
const QString kTecnicosAtivos = u"CADFU.TIPO in (1, 7, 8, 3) and USU.STATUS = 0"_s;
const QString kDepartamentosComSuporte = u"exists(select SD.ID from SUPORTE_DEPARTAMENTO SD "
                                         "where SD.FK_CADASTRO_DEPARTAMENTO = CADASTRO_DEPARTAMENTO.ID)"_s;
constexpr int kFaixaPrimeiroDaFila = 1000;

QWidget *Janela(QObject *pDono)
{
    for (QObject *objeto = pDono; objeto; objeto = objeto->parent())
        if (auto *janela = qobject_cast<QWidget *>(objeto))
            return janela;
    return nullptr;
}

} // namespace

// ---- departments ------------------------------------------------------------------------------

TOtr_GerenciamentoNovoSuporteDepartamentos::TOtr_GerenciamentoNovoSuporteDepartamentos(QObject *AOwner)
    : QObject(AOwner)
{
    FCnsDepartamento = TBasePesquisa::Create<TCns_SuporteDepartamento>(this);
    FCnsDepartamento->Status = 0;
    FCnsDepartamento->Abrir();
}

quint8 TOtr_GerenciamentoNovoSuporteDepartamentos::GetGrauDepartamento(int pDepartamentoID)
{
    TDataSet &departamentos = *FCnsDepartamento->DtSet();
    if (!departamentos.Locate(u"FK_CADASTRO_DEPARTAMENTO"_s, Variant(pDepartamentoID)))
        return kSemGrau;
    return quint8(departamentos.FieldByName(u"GRAU"_s).AsInteger());
}

int TOtr_GerenciamentoNovoSuporteDepartamentos::DepartamentoAtual() const
{
    const TDataSet &departamentos = *FCnsDepartamento->DtSet();
    return departamentos.IsEmpty() ? 0 : departamentos.FieldByName(u"FK_CADASTRO_DEPARTAMENTO"_s).AsInteger();
}

// ---- waiting list -----------------------------------------------------------------------------

TOtr_GerenciamentoNovoSuporteListaEspera::TOtr_GerenciamentoNovoSuporteListaEspera(QObject *AOwner)
    : TOtr_GerenciamentoNovoSuporteDepartamentos(AOwner)
{
    FConsultaLista = TBasePesquisa::Create<TCns_NovoSuporte>(this);
    FCadastro = TBaseSistema::Create<TCad_NovoSuporte>(this);
}

void TOtr_GerenciamentoNovoSuporteListaEspera::ConsultarListaEspera(int pGrau)
{
    FConsultaLista->SomenteEmEspera = true;
    FConsultaLista->Grau = qint8(pGrau);
    FConsultaLista->SuporteTipo = TSuporteTipo::SupTp_Suporte;
    FConsultaLista->DepartamentoID = DepartamentoAtual();
    FConsultaLista->Abrir();
    FConsultaLista->QuantidadeRegistros();
}

double TOtr_GerenciamentoNovoSuporteListaEspera::GetTempoMedio(int pDepartamentoID, quint8 pGrau)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> leitura(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        leitura->SQL().SetText(u"select first 30 coalesce(N.DATA_FINAL, N.DATA_INICIAL) as MOMENTO "
                               "from NEW_SUPORTE_ATENDIMENTO N "
                               "where N.FK_CADASTRO_DEPARTAMENTO = :FK_CADASTRO_DEPARTAMENTO "
                               "and N.GRAU = :GRAU "
                               "order by coalesce(N.DATA_FINAL, N.DATA_INICIAL) desc"_s);
        leitura->ParamByName(u"FK_CADASTRO_DEPARTAMENTO"_s).SetAsInteger(pDepartamentoID);
        leitura->ParamByName(u"GRAU"_s).SetAsInteger(pGrau);
        leitura->Open();
        const double media = TOtr_GerenciamentoNovoSuporteAcompanhamento::MediaDosIntervalos(*leitura);
        leitura->Close();
        return media;
    });
}

bool TOtr_GerenciamentoNovoSuporteListaEspera::ListaVazia() const
{
    return !FConsultaLista->DtSet()->Active() || FConsultaLista->DtSet()->IsEmpty();
}

int TOtr_GerenciamentoNovoSuporteListaEspera::SuporteAtual() const
{
    return FConsultaLista->DtSet()->FieldByName(u"ID"_s).AsInteger();
}

void TOtr_GerenciamentoNovoSuporteListaEspera::Carregar()
{
    FCadastro->LoadFromDB({ Variant(SuporteAtual()) });
}

// A transfer is of a waiting ticket: one a technician took meanwhile is refused with who took it,
// checked on the write's locked row, since the change may leave the state column as it was.
void TOtr_GerenciamentoNovoSuporteListaEspera::Alterar(const std::function<void()> &pAlterar)
{
    TCad_NovoSuporte &ticket = *FCadastro;
    const int id = ticket.Campo(u"ID"_s)->AsInteger();
    const QString protocolo = ticket.Campo(u"PROTOCOLO"_s)->AsString();
    const TBaseSistema::TNotifyEvent antes = ticket.OnBeforeSendDB();
    ticket.SetOnBeforeSendDB([&ticket, id, protocolo, antes](TBaseSistema *Sender) {
        TCad_NovoSuporte::TravarNoStatus(
            *ticket.Transaction(), id, protocolo, TNovoSuporteStatus::NvSupSt_EmEspera);
        if (antes)
            antes(Sender);
    });
    const auto repor = qScopeGuard([&] { ticket.SetOnBeforeSendDB(antes); });
    ticket.Editar();
    try {
        pAlterar();
        ticket.Gravar();
        ticket.SendToDB();
    } catch (...) {
        if (ticket.EmEdicao())
            ticket.Cancelar();
        throw;
    }
}

void TOtr_GerenciamentoNovoSuporteListaEspera::RepassarParaUsuario()
{
    if (ListaVazia())
        return;
    const int usuario = TPN_ConsultaEspecifica::FuncionarioCargo(kTecnicosAtivos);
    if (usuario == 0)
        throw TExceptionValidacao(u"Selecione um usuário!"_s);
    Carregar();
    const Variant tecnico = TBaseDadosPadrao::BD()->GetLookup(
        Variant(usuario), u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), nullptr, true);
    Alterar([&] {
        FCadastro->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(usuario);
        FCadastro->Campo(u"FK_TECNICO"_s)->SetValue(tecnico);
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_Aguardando));
    });
}

void TOtr_GerenciamentoNovoSuporteListaEspera::RepassarParaDepartamento()
{
    if (ListaVazia())
        return;
    Carregar();
    const int departamento = TPN_Consulta::Departamento(kDepartamentosComSuporte);
    if (departamento == 0)
        throw TExceptionValidacao(u"Selecione um Departamento!"_s);
    Carregar();
    Alterar([&] {
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_EmEspera));
        FCadastro->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->SetAsInteger(departamento);
        FCadastro->SelecionarGrau(departamento);
        if (FCadastro->TipoListaEspera() == TDepartamentoListaEspera::TDpLsEsp_Pontuacao)
            TfCad_NovoSuportePontuacao::Mostrar(Janela(parent()), FCadastro);
    });
}

void TOtr_GerenciamentoNovoSuporteListaEspera::RepassarParaGrau()
{
    if (ListaVazia())
        return;
    Carregar();
    const TField &departamento = *FCadastro->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s);
    Variant ultimo;
    try {
        ultimo = TBaseDadosPadrao::BD()->GetLookup(departamento.AsVariant(), u"FK_CADASTRO_DEPARTAMENTO"_s,
            u"SUPORTE_DEPARTAMENTO"_s, u"GRAU"_s, QString(), nullptr, true);
    } catch (const std::exception &) {
        ultimo = Variant::Null();
    }
    const int grauUltimo = ultimo.IsNullOrEmpty() ? kSemGrau : ultimo.AsInteger();
    const int grau = FCadastro->Campo(u"GRAU"_s)->AsInteger();
    if (grauUltimo == kSemGrau || grauUltimo == grau)
        throw TExceptionValidacao(u"Processo Cancelado!"_s);
    Alterar([&] { FCadastro->Campo(u"GRAU"_s)->SetAsInteger(grau + 1); });
}

void TOtr_GerenciamentoNovoSuporteListaEspera::RepassarParaPrimeiro()
{
    if (ListaVazia())
        return;
    Carregar();
    Alterar([&] {
        FCadastro->Campo(u"FAIXA_IMPACTO"_s)->SetAsInteger(kFaixaPrimeiroDaFila);
        FCadastro->Campo(u"FAIXA_URGENCIA"_s)->SetAsInteger(kFaixaPrimeiroDaFila);
    });
}

void TOtr_GerenciamentoNovoSuporteListaEspera::EditarInformacoes()
{
    auto dialogo = std::make_unique<TfOtr_ListaEsperaEditarInfo>(Janela(parent()));
    dialogo->CarregarInformacao(SuporteAtual());
    dialogo->ShowModal();
}

void TOtr_GerenciamentoNovoSuporteListaEspera::IniciarAtendimento()
{
    T_NovoSuporteMultiplo::IniciarSuporteEmEspera(SuporteAtual(), T_NovoSuporteMultiplo::kBasico);
}

// ---- in attendance and paused -----------------------------------------------------------------

TOtr_GerenciamentoNovoSuporteListaEmAtendimento::TOtr_GerenciamentoNovoSuporteListaEmAtendimento(
    QObject *AOwner)
    : TOtr_GerenciamentoNovoSuporteDepartamentos(AOwner)
{
    FConsultaLista = TBasePesquisa::Create<TCns_NovoSuporteEmAtendimento>(this);
}

void TOtr_GerenciamentoNovoSuporteListaEmAtendimento::ConsultarListaEmAtendimento(int pGrau)
{
    FConsultaLista->FGrau = quint8(pGrau);
    FConsultaLista->FDepartamentoID = DepartamentoAtual();
    FConsultaLista->Abrir();
    FConsultaLista->QuantidadeRegistros();
}

TOtr_GerenciamentoNovoSuporteListaPausado::TOtr_GerenciamentoNovoSuporteListaPausado(QObject *AOwner)
    : TOtr_GerenciamentoNovoSuporteDepartamentos(AOwner)
{
    FConsultaLista = TBasePesquisa::Create<TCns_NovoSuportePausado>(this);
}

void TOtr_GerenciamentoNovoSuporteListaPausado::ConsultarListaPausado(int pGrau)
{
    FConsultaLista->FGrau = quint8(pGrau);
    FConsultaLista->FDepartamentoID = DepartamentoAtual();
    FConsultaLista->Abrir();
    FConsultaLista->QuantidadeRegistros();
}

void TOtr_GerenciamentoNovoSuporteListaPausado::IniciarAtendimento()
{
    T_NovoSuporteMultiplo::IniciarSuporteAguardando(
        FConsultaLista->DtSet()->FieldByName(u"ID"_s).AsInteger(), T_NovoSuporteMultiplo::kBasico);
}
