#include "fixedreports/TfRel_Tarefa.h"

#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "development/requests/TRequisicaoTextos.h"
#include "fixedreports/TDMRel_Tarefa.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TRelDesenvolvimento;

QPointer<TfRel_Tarefa> fRel_Tarefa;

namespace {

QStringList ComTodos(QStringList pItens)
{
    pItens << u"Todos"_s;
    return pItens;
}

// The index of a choice box up to pUltimo, -1 for the items after it ("Todos") or none.
qint8 IndiceAte(const TPNComboBox *pCaixa, int pUltimo)
{
    const int indice = pCaixa->currentIndex();
    return qint8(indice >= 0 && indice <= pUltimo ? indice : -1);
}

} // namespace

TfRel_Tarefa::TfRel_Tarefa(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_Tarefa"_s);
    SetCaption(u"Relatórios de Tarefas"_s);
    SetKeyPreview(true);
    Montar();
    fRel_Tarefa = this;
}

TfRel_Tarefa::~TfRel_Tarefa() = default;

void TfRel_Tarefa::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Relatório"_s,
                    Kit(CmbBox_Relatorio, u"CmbBox_Relatorio"_s)
                        .Itens({ u"Analítico"_s, u"Histórico"_s, u"Por Tipo"_s })
                        .Ocupar(1, 3) },
                { u"ID Tarefa"_s, Kit(Ed_TarefaID, u"Ed_TarefaID"_s), Vazio(), Vazio() },
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Usuário"_s, Kit(BtnEd_Atendente, u"BtnEd_Atendente"_s),
                    Kit(Lbl_Atendente, u"Lbl_Atendente"_s).Ocupar(1, 2) },
                { u"Versão"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
                { u"Equipe"_s, Kit(BtnEd_Equipe, u"BtnEd_Equipe"_s),
                    Kit(Lbl_Equipe, u"Lbl_Equipe"_s).Ocupar(1, 2) },
                { u"Projeto"_s, Kit(BtnEd_Projeto, u"BtnEd_Projeto"_s),
                    Kit(Lbl_Projeto, u"Lbl_Projeto"_s).Ocupar(1, 2) },
                { u"Sistema"_s,
                    Kit(Mult_Sistema, u"Mult_Sistema"_s)
                        .Com([](TMultiSelect &pMulti) { pMulti.setMinimumHeight(30); })
                        .Ocupar(1, 3) },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"a"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Ocupar(1, 3) },
                { u"Tipo Sistema"_s,
                    Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                        .Itens(ComTodos(TRequisicaoTextos::Tipos()))
                        .Ocupar(1, 3) },
                { u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                        .Itens(ComTodos(TTarefaStatus::Textos()))
                        .Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    Ed_TarefaID->OnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    RegistrarConsultas();
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    LigarSistemas(*this, *Mult_Sistema, false);
    CmbBox_Relatorio->setCurrentIndex(Rel_Analitico);
    CmbBox_Tipo->addItems(TTarefaTipo::Textos());
    CmbBox_Tipo->setEnabled(false);
    CmbBox_TipoSistema->setCurrentIndex(CmbBox_TipoSistema->count() - 1);
    CmbBox_Status->setCurrentIndex(CmbBox_Status->count() - 1);
    connect(CmbBox_Relatorio, &QComboBox::currentIndexChanged, this, [this] { CmbBox_RelatorioChange(); });
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_Tarefa::RegistrarConsultas()
{
    RegistrarConsulta(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, QString() });
    RegistrarConsulta(BtnEd_Atendente, Lbl_Atendente,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(u"(USU.STATUS = 0) and (CAD.STATUS = 1)"_s); },
        { u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, QString() });
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Equipe, Lbl_Equipe, [] { return TPN_ConsultaEspecifica::Equipe(0, QString()); },
        { u"PROG_EQUIPE PE"_s, u"PE.ID"_s, u"PE.DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Projeto, Lbl_Projeto,
        [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Atendente, BtnEd_Atendente, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Equipe, BtnEd_Equipe, TRelDinamicoTipoLkp::RelDinTpLkp_Equipe);
    TPN_Interface::setLink(Lbl_Projeto, BtnEd_Projeto, TRelDinamicoTipoLkp::RelDinTpLkp_Projeto);
}

// Only "Por Tipo" offers the type, so the other reports never filter by it.
void TfRel_Tarefa::CmbBox_RelatorioChange()
{
    CmbBox_Tipo->clear();
    const bool porTipo = CmbBox_Relatorio->currentIndex() == Rel_PorTipo;
    if (porTipo) {
        CmbBox_Tipo->addItems(TTarefaTipo::Textos());
        CmbBox_Tipo->setCurrentIndex(TTarefaTipo::TrfTp_Erro);
    }
    CmbBox_Tipo->setEnabled(porTipo);
}

void TfRel_Tarefa::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_Tarefa>();
    modulo->FTarefaID = Ed_TarefaID->text().trimmed().toInt();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FUsuario = Chave(BtnEd_Atendente);
    modulo->FVersao = Chave(BtnEd_Versao);
    modulo->FEquipe = Chave(BtnEd_Equipe);
    modulo->FProjeto = Chave(BtnEd_Projeto);
    modulo->FSistemaIDs = Chaves(*Mult_Sistema);
    LerPeriodo(MkEd_DataIni, MkEd_DataFim, modulo->FDataIni, modulo->FDataFim);
    if (CmbBox_Tipo->isEnabled())
        modulo->FTipo = qint8(CmbBox_Tipo->currentIndex());
    modulo->FTipoSistema = IndiceAte(CmbBox_TipoSistema, 1);
    modulo->FStatus = IndiceAte(CmbBox_Status, TTarefaStatus::TrfSts_Disponivel);
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    switch (CmbBox_Relatorio->currentIndex()) {
    case Rel_Historico:
        modulo->GerarHistorico();
        break;
    case Rel_PorTipo:
        modulo->GerarTipo();
        break;
    default:
        modulo->GerarAnalitico();
    }
    modulo.release();
}
