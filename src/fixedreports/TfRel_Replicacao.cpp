#include "fixedreports/TfRel_Replicacao.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TmDMRel_Rep.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_Replicacao> fRel_Replicacao;

namespace {

const QString kTodos = u"Todos"_s;

} // namespace

TfRel_Replicacao::TfRel_Replicacao(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_Replicacao"_s);
    SetCaption(u"Relatório de Replicação - Configuração Pendente"_s);
    SetKeyPreview(true);
    Montar();
    fRel_Replicacao = this;
}

TfRel_Replicacao::~TfRel_Replicacao() = default;

void TfRel_Replicacao::Montar()
{
    const QStringList opcoes { u"Sim"_s, u"Não"_s, kTodos };
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Grupo de Empresas"_s, Kit(BtnEd_GrupoEmpresas, u"BtnEd_GrupoEmpresas"_s),
                    Kit(Lbl_Empresa_Grupo, u"Lbl_Empresa_Grupo"_s).Ocupar(1, 2) },
                { u"Replicação"_s, Kit(CmbBox_Replicacao, u"CmbBox_Replicacao"_s).Itens(opcoes), Vazio(),
                    Vazio() },
                { u"Replicação Conf."_s, Kit(CmbBox_ReplicacaoConf, u"CmbBox_ReplicacaoConf"_s).Itens(opcoes),
                    Vazio(), Vazio() },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    for (TPNComboBox *combo : { CmbBox_Replicacao, CmbBox_ReplicacaoConf })
        combo->setCurrentText(kTodos);
    RegistrarGrupoEmpresa(BtnEd_GrupoEmpresas, Lbl_Empresa_Grupo);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_Replicacao::Btn_GerarClick()
{
    if (CmbBox_Replicacao->currentText() == kTodos && CmbBox_ReplicacaoConf->currentText() == kTodos)
        throw TExceptionValidacao(u"Ambos filtros não podem estar selecionado Todos!"_s);
    auto modulo = std::make_unique<TmDMRel_Rep>();
    modulo->FGrupoEmpresa = Chave(BtnEd_GrupoEmpresas);
    modulo->FReplicacao = CmbBox_Replicacao->currentIndex();
    modulo->FReplicacaoConf = CmbBox_ReplicacaoConf->currentIndex();
    modulo->Gerar();
    modulo.release();
}
