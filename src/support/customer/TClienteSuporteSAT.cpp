#include "support/customer/TClienteSuporteSAT.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TfOtr_ClienteAssinaturaAC.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

bool PodeCadastrarSAT()
{
    return TPN_ControleUsuario::Permissao(u"FuncSatCliente"_s, T_ModulosSistema::Modulos());
}

} // namespace

TClienteSuporteSAT::TClienteSuporteSAT(
    TCad_Cliente &pCadastro, TCad_CadastroClienteSAT &pClienteSAT, QWidget *pParent)
    : TPNFrame(pParent)
    , FCadastro(pCadastro)
    , FCad_ClienteSAT(pClienteSAT)
{
    setObjectName(u"TabSht_SAT"_s);
    const auto maiusculas = [](TPNEdit &pEdit) { MaiusculasAoDigitar(pEdit); };
    Montar(this,
        Coluna {
            Kit(Pnl_SAT, u"Pnl_SAT"_s)
                .Conteudo(Formulario {
                    { u"Modelo"_s,
                        Kit(DBCmbBox_SATModelo, u"DBCmbBox_SATModelo"_s)
                            .Itens(TCad_CadastroClienteSAT::TextosModelo()) },
                    { u"Número Serie"_s,
                        Kit(DBEdt_SATNumeroSerie, u"DBEdt_SATNumeroSerie"_s).Com(maiusculas) },
                    { u"Código Ativação"_s,
                        Kit(DBEdt_SATCodigoAtivacao, u"DBEdt_SATCodigoAtivacao"_s).Com(maiusculas) },
                    { u"CNPJ"_s, Kit(DBLbl_SATCNPJ, u"DBLbl_SATCNPJ"_s) },
                    { u"Tipo"_s, Kit(DBLbl_SATTipoCNPJ, u"DBLbl_SATTipoCNPJ"_s) },
                }),
            Linha {
                Kit(BtnSAT_Novo, u"BtnSAT_Novo"_s).Texto(u"Novo"_s),
                Kit(BtnSAT_Editar, u"BtnSAT_Editar"_s).Texto(u"Editar"_s),
                Kit(BtnSAT_Excluir, u"BtnSAT_Excluir"_s).Texto(u"Excluir"_s),
                Kit(BtnSAT_Gravar, u"BtnSAT_Gravar"_s).Texto(u"Gravar"_s),
                Kit(BtnSAT_Cancelar, u"BtnSAT_Cancelar"_s).Texto(u"Cancelar"_s),
                Kit(BtnSat_GerarAssinatura, u"BtnSat_GerarAssinatura"_s)
                    .Texto(u"Gerar/Visualizar Assinatura"_s),
                Estica(),
            },
            Kit(DBGrid_ClienteSAT, u"DBGrid_ClienteSAT"_s).Fator(1),
        });
    Ligar();
    HabilitaSAT(false);
}

void TClienteSuporteSAT::Ligar()
{
    TAbsDtSrc *fonte = FCad_ClienteSAT.DataSource();
    const std::pair<QString, QObject *> campos[] = {
        { u"MODELO"_s, DBCmbBox_SATModelo },
        { u"NUMERO_SERIE"_s, DBEdt_SATNumeroSerie },
        { u"CODIGO_ATIVACAO"_s, DBEdt_SATCodigoAtivacao },
        { u"CNPJ"_s, DBLbl_SATCNPJ },
        { u"TIPO_CNPJ"_s, DBLbl_SATTipoCNPJ },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(fonte, { campo }, controle);
    DBGrid_ClienteSAT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_ClienteSAT->setSelectionBehavior(QAbstractItemView::SelectRows);
    TPN_Interface::SetField(fonte,
        { u"MODELO"_s, u"NUMERO_SERIE"_s, u"CODIGO_ATIVACAO"_s, u"CNPJ"_s, u"TIPO_CNPJ"_s },
        DBGrid_ClienteSAT);
    TPNGridDataLink::De(DBGrid_ClienteSAT)
        ->DefinirColunas({ { u"MODELO"_s, u"Modelo"_s, 120 }, { u"NUMERO_SERIE"_s, u"Número Série"_s, 140 },
            { u"CODIGO_ATIVACAO"_s, u"Código Ativação"_s, 140 }, { u"CNPJ"_s, u"CPNJ"_s, 140 },
            { u"TIPO_CNPJ"_s, u"Tipo"_s, 100 } });
    TPN_Botao::LigarClique(BtnSAT_Novo, this, [this] { BtnSAT_NovoClick(); });
    TPN_Botao::LigarClique(BtnSAT_Editar, this, [this] { BtnSAT_EditarClick(); });
    TPN_Botao::LigarClique(BtnSAT_Excluir, this, [this] { BtnSAT_ExcluirClick(); });
    TPN_Botao::LigarClique(BtnSAT_Gravar, this, [this] { BtnSAT_GravarClick(); });
    TPN_Botao::LigarClique(BtnSAT_Cancelar, this, [this] { BtnSAT_CancelarClick(); });
    TPN_Botao::LigarClique(BtnSat_GerarAssinatura, this, [this] { BtnSat_GerarAssinaturaClick(); });
}

void TClienteSuporteSAT::HabilitaSAT(bool pEditando)
{
    for (TPNButton *botao : { BtnSAT_Novo, BtnSAT_Editar, BtnSAT_Excluir })
        botao->setEnabled(!pEditando && PodeCadastrarSAT());
    BtnSAT_Gravar->setEnabled(pEditando);
    BtnSAT_Cancelar->setEnabled(pEditando);
    TPN_Interface::HabilitaCampos(Pnl_SAT, pEditando);
    if (!BtnSAT_Novo->isEnabled() && DBCmbBox_SATModelo->isEnabled() && DBCmbBox_SATModelo->isVisible())
        TPN_Interface::SetFocus(DBCmbBox_SATModelo);
}

bool TClienteSuporteSAT::TemLinha() const
{
    return !FCad_ClienteSAT.DtSet()->IsEmpty();
}

void TClienteSuporteSAT::BtnSAT_NovoClick()
{
    FCad_ClienteSAT.Incluir();
    HabilitaSAT(true);
}

void TClienteSuporteSAT::BtnSAT_EditarClick()
{
    if (!TemLinha())
        return;
    FCad_ClienteSAT.Editar();
    HabilitaSAT(true);
}

void TClienteSuporteSAT::BtnSAT_ExcluirClick()
{
    if (!TemLinha() || !TPN_Mensagem::Confirmacao(u"Deseja realmente excluir esse registro?"_s))
        return;
    FCad_ClienteSAT.Excluir();
    FCad_ClienteSAT.SendToDB();
}

// A save that fails leaves the panel editing the device, so that the pending row can be saved
// again or cancelled rather than hidden behind a browse state.
void TClienteSuporteSAT::BtnSAT_GravarClick()
{
    FCad_ClienteSAT.Gravar();
    try {
        FCad_ClienteSAT.SendToDB();
    } catch (...) {
        FCad_ClienteSAT.Editar();
        throw;
    }
    HabilitaSAT(false);
}

void TClienteSuporteSAT::BtnSAT_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente cancelar a Inclusão/Edição desse registro ?"_s))
        return;
    FCad_ClienteSAT.Cancelar();
    HabilitaSAT(false);
}

void TClienteSuporteSAT::BtnSat_GerarAssinaturaClick()
{
    if (!TPN_ControleUsuario::Permissao(u"FuncGeraAssinaturaAC"_s, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(u"Você não tem permissão para gerar a assinatura!"_s);
    const bool editando = FCad_ClienteSAT.EmEdicao();
    const QString cnpjCliente = FCadastro.Campo(u"CNPJ_CPF"_s)->AsString();
    const QString assinatura
        = T_ClienteAssunaturaAC::GetAssinatura(TfOtr_ClienteAssinaturaAC::CnpjSoftwareHouse(), cnpjCliente,
            editando ? TFormMode::TFrmMd_Insert : TFormMode::TFrmMd_View,
            FCad_ClienteSAT.Campo(u"ASSINATURA_AC"_s)->AsString());
    if (!editando)
        return;
    FCad_ClienteSAT.Campo(u"ASSINATURA_AC"_s)->SetAsString(assinatura);
    FCad_ClienteSAT.Campo(u"CNPJ"_s)->SetAsString(cnpjCliente);
    FCad_ClienteSAT.Campo(u"TIPO_CNPJ"_s)->SetAsInteger(1);
}
