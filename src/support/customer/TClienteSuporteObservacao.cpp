#include "support/customer/TClienteSuporteObservacao.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "support/customer/TClienteSuporteGravacao.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TClienteSuporteObservacao::TClienteSuporteObservacao(
    TCad_Cliente &pCadastro, TCad_EmpresasGrupo &pGrupo, QWidget *pParent)
    : TPNFrame(pParent)
    , FCadastro(pCadastro)
    , FCad_EmpresasGrupo(pGrupo)
{
    if (pGrupo.Transaction() != pCadastro.Transaction())
        throw TExceptionErroInterno(u"O grupo de empresas deve usar a transação do cliente"_s);
    setObjectName(u"TabSht_ObservacaoSuporte"_s);
    Montar(this,
        Coluna {
            u"Observações"_s,
            Kit(DBMemo_ObservacaoSuporte, u"DBMemo_ObservacaoSuporte"_s).Fator(1),
            u"Observações do Grupo de Empresa"_s,
            Kit(DBMemo_ObservacaoGrupo, u"DBMemo_ObservacaoGrupo"_s).Fator(1),
            Linha {
                Kit(Btn_ObsSupEditar, u"Btn_ObsSupEditar"_s).Texto(u"Editar"_s),
                Kit(Btn_ObsSupGravar, u"Btn_ObsSupGravar"_s).Texto(u"Salvar"_s),
                Kit(Btn_ObsSupCancelar, u"Btn_ObsSupCancelar"_s).Texto(u"Cancelar"_s),
                Estica(),
            },
        });
    TPN_Interface::SetField(FCadastro.DataSource(), { u"CLIENTE_OBSERVACAO"_s }, DBMemo_ObservacaoSuporte);
    TPN_Interface::SetField(
        FCad_EmpresasGrupo.DataSource(), { u"GRUPO_OBSERVACAO"_s }, DBMemo_ObservacaoGrupo);
    TPN_Botao::LigarClique(Btn_ObsSupEditar, this, [this] { Btn_ObsSupEditarClick(); });
    TPN_Botao::LigarClique(Btn_ObsSupGravar, this, [this] { Btn_ObsSupGravarClick(); });
    TPN_Botao::LigarClique(Btn_ObsSupCancelar, this, [this] { Btn_ObsSupCancelarClick(); });
    HabilitaEdicao(false);
}

void TClienteSuporteObservacao::HabilitaEdicao(bool pEditando)
{
    Btn_ObsSupEditar->setEnabled(!pEditando);
    Btn_ObsSupGravar->setEnabled(pEditando);
    Btn_ObsSupCancelar->setEnabled(pEditando);
    DBMemo_ObservacaoSuporte->setReadOnly(!pEditando);
    // A customer without a group has no group row to write into.
    DBMemo_ObservacaoGrupo->setEnabled(pEditando && !FCad_EmpresasGrupo.DtSet()->IsEmpty());
}

void TClienteSuporteObservacao::Btn_ObsSupEditarClick()
{
    if (!TPN_ControleUsuario::Permissao(u"FuncSetObsClienteSuporte"_s, T_ModulosSistema::Modulos()))
        return;
    if (FCadastro.DtSet()->IsEmpty())
        return;
    FCadastro.Editar();
    EditarGrupo();
    HabilitaEdicao(true);
}

// A group edited on another screen refuses; the customer's edit then ends too, so the page
// is not left holding the customer in edit behind its browse buttons.
void TClienteSuporteObservacao::EditarGrupo()
{
    if (FCad_EmpresasGrupo.DtSet()->IsEmpty())
        return;
    try {
        FCad_EmpresasGrupo.Editar();
    } catch (...) {
        FCadastro.Cancelar();
        throw;
    }
}

void TClienteSuporteObservacao::Btn_ObsSupGravarClick()
{
    if (!FCadastro.EmEdicao())
        return;
    TClienteSuporteGravacao::Salvar({ &FCad_EmpresasGrupo, &FCadastro });
    HabilitaEdicao(false);
}

void TClienteSuporteObservacao::Btn_ObsSupCancelarClick()
{
    if (!FCadastro.EmEdicao())
        return;
    FCad_EmpresasGrupo.Cancelar();
    FCadastro.Cancelar();
    HabilitaEdicao(false);
    FCadastro.LoadFromDB({ FCadastro.Campo(u"ID"_s)->AsVariant() });
    const TField *grupo = FCadastro.Campo(u"FK_CADASTRO_GRUPO"_s);
    if (!grupo->IsNull())
        FCad_EmpresasGrupo.LoadFromDB({ grupo->AsVariant() });
}
