#include "development/admin/TfCns_SysUserService.h"

#include "development/admin/TBotoesConsulta.h"
#include "development/admin/TCad_SysUserService.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_SysUserService> fCns_SysUserService;

TfCns_SysUserService::TfCns_SysUserService(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_SysUserService"_s);
    SetCaption(u"Consulta de Usuário de Serviço"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(900, 560);
    FCns = TBasePesquisa::Create<TCns_UsuarioServico>(this);
    QStringList status { u"Todos"_s };
    status << TTextosSysUserService::Status();
    Montar(this,
        Coluna {
            Grade {
                { u"Empresa"_s, u"Serviço"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
                {
                    Kit(Ed_Empresa, u"Ed_Empresa"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(CmbBox_Servico, u"CmbBox_Servico"_s).Itens({ u"Todos"_s, u"Tablet"_s, u"Pix"_s }),
                    Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
                    Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                    Kit(BtBtn_LimparPesquisa, u"BtBtn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                },
            },
            Kit(Grd_Usuarios, u"Grd_Usuarios"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
        });
    TPN_Interface::SetField(FCns->DataSource(),
        { u"LOGIN"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, u"LKP_GRUPO"_s, u"SERVICO"_s, u"STATUS"_s },
        Grd_Usuarios);
    TPNGridDataLink::De(Grd_Usuarios)
        ->DefinirColunas({ { u"LOGIN"_s, u"Login"_s, 180 }, { u"FK_EMPRESA"_s, u"Empresa"_s, 70 },
            { u"LKP_EMPRESA"_s, u"Razão Social"_s, 260 }, { u"LKP_GRUPO"_s, u"Grupo"_s, 180 },
            { u"SERVICO"_s, u"Serviço"_s, 80 }, { u"STATUS"_s, u"Status"_s, 80 } });
    TBotoesConsulta::Ligar(
        *this, BtBtn_Pesquisar, BtBtn_LimparPesquisa, [this] { BtBtn_PesquisarClick(); },
        [this] { BtBtn_LimparPesquisaClick(); });
    fCns_SysUserService = this;
}

TfCns_SysUserService::~TfCns_SysUserService() = default;

void TfCns_SysUserService::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}

void TfCns_SysUserService::BtBtn_PesquisarClick()
{
    FCns->Fechar(true);
    FCns->Empresa = Ed_Empresa->text().trimmed().toInt();
    FCns->Servico = TTextosSysUserService::ServicoDoFiltro(CmbBox_Servico->currentIndex());
    FCns->Status = CmbBox_Status->currentIndex() - 1;
    FCns->Abrir();
}

void TfCns_SysUserService::BtBtn_LimparPesquisaClick()
{
    Ed_Empresa->clear();
    CmbBox_Servico->setCurrentIndex(0);
    CmbBox_Status->setCurrentIndex(0);
    FCns->Fechar(true);
    TPN_Interface::SetFocus(Ed_Empresa);
}
