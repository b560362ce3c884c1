#include "support/calls/TfCns_ChamadoTecnico.h"

#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "support/calls/TCns_ChamadoTecnico.h"

using namespace Qt::StringLiterals;

QPointer<TfCns_ChamadoTecnico> fCns_ChamadoTecnico;

TfCns_ChamadoTecnico::TfCns_ChamadoTecnico(QWidget *pParent)
    : TTelaChamadoTecnico(pParent,
        TMontagem {
            .FiltroDepartamento = true, .PaginaTarefa = true, .DadosContato = true, .LarguraSituacao = 200 })
{
    setObjectName(u"fCns_ChamadoTecnico"_s);
    SetCaption(u"Consulta de Chamados Tecnicos"_s);
    Construir(TPN_Layout::Vazio(), TPN_Layout::Vazio());
    HabilitaCamposChamado(false);
    PgCtrl_Cadastro->setCurrentWidget(TbSht_Consulta);
    fCns_ChamadoTecnico = this;
}

TfCns_ChamadoTecnico::~TfCns_ChamadoTecnico() = default;

// No job type is given, so the list shows what the user may see whoever he is.
void TfCns_ChamadoTecnico::Btn_PesquisarClick()
{
    LerFiltros();
    FConsulta->Abrir();
}
