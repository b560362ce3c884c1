#include "support/tasks/TfOtr_AdicionarTarefaSuporte.h"

#include "core/TExceptions.h"
#include "core/TFimDeLinha.h"
#include "customers/TTarefaSuporteCliente.h"
#include "customers/tokens/TTelaToken.h"
#include "widgets/TPNControles.h"
#include "support/tasks/TCad_TarefaSuporte.h"
#include "support/tasks/TCamposTarefa.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

bool Vazio(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().isEmpty();
}

} // namespace

TfOtr_AdicionarTarefaSuporte::TfOtr_AdicionarTarefaSuporte(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fOtr_AdicionarTarefaSuporte"_s);
    SetCaption(u"Abrir Nova Tarefa Suporte"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Formulario {
                { u"Contato/Cliente"_s, Kit(Ed_Contato, u"Ed_Contato"_s).Com(MaiusculasAoDigitar) },
                { u"Responsavel"_s,
                    Linha { Kit(BtnEd_Responsavel, u"BtnEd_Responsavel"_s).Com(TfCadastroPadrao::SoDigitos),
                        Kit(Lbl_Responsavel, u"Lbl_Responsavel"_s).Fator(1) } },
                { u"Departamento"_s,
                    Linha { Kit(BtnEd_Departamento, u"BtnEd_Departamento"_s).Com(TfCadastroPadrao::SoDigitos),
                        Kit(Lbl_Departamento, u"Lbl_Departamento"_s).Fator(1) } },
                { u"Arquivo"_s, Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s) },
                { u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar) },
                { u"Observação"_s, Kit(Mmo_Observacao, u"Mmo_Observacao"_s) },
            },
            Linha {
                Estica(),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
            },
        });
    resize(560, 380);
    LigarAcoes();
}

TfOtr_AdicionarTarefaSuporte::~TfOtr_AdicionarTarefaSuporte() = default;

void TfOtr_AdicionarTarefaSuporte::Instalar()
{
    TTarefaSuporteCliente::Instalar([](int pEmpresa, int pGrupo) {
        const auto dialogo = std::make_unique<TfOtr_AdicionarTarefaSuporte>();
        dialogo->SetAddNovo(true);
        dialogo->SetGrupo(pGrupo);
        dialogo->SetEmpresa(pEmpresa);
        dialogo->Executar();
    });
}

QString TfOtr_AdicionarTarefaSuporte::Observacao(TServicosID pServico, bool pAddNovo)
{
    static const QStringList configurar { u"Configurar Replicação !"_s, u"Configurar E-Commerce !"_s,
        u"Configurar Norvia Web !"_s, u"Configurar Norvia Ponto !"_s, u"Configurar Norvia Mobile!"_s,
        u"Configurar Serviço !"_s, u"Configurar Serviço !"_s };
    static const QStringList cancelar { u"Cancelar Replicação !"_s, u"Cancelar E-Commerce !"_s,
        u"Cancelar Norvia Web !"_s, u"Cancelar Norvia Ponto !"_s, u"Cancelar Norvia Mobile !"_s,
        u"Cancelar Serviço"_s, u"Cancelar Serviço"_s };
    return (pAddNovo ? configurar : cancelar).value(int(pServico));
}

TModalResult TfOtr_AdicionarTarefaSuporte::Executar()
{
    return ShowModal([this] {
        TPN_Interface::SetupInterface(this);
        Mmo_Observacao->setPlainText(Observacao(FTipoServico, FAddNovo));
    });
}

void TfOtr_AdicionarTarefaSuporte::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { SetModalResult(mrCancel); });
    BtnEd_Responsavel->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { TCamposTarefa::EscolherResponsavel(this, BtnEd_Responsavel); });
    };
    BtnEd_Departamento->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { TCamposTarefa::EscolherDepartamento(this, BtnEd_Departamento); });
    };
    BtnEd_Arquivo->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { TCamposTarefa::EscolherArquivo(this, BtnEd_Arquivo); });
    };
    BtnEd_Responsavel->OnExit
        = [this](QObject *) { TCamposTarefa::NomeDoResponsavel(BtnEd_Responsavel, Lbl_Responsavel); };
    BtnEd_Departamento->OnExit
        = [this](QObject *) { TCamposTarefa::NomeDoDepartamento(BtnEd_Departamento, Lbl_Departamento); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfOtr_AdicionarTarefaSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfOtr_AdicionarTarefaSuporte::Btn_GravarClick()
{
    if (Vazio(Ed_Contato))
        throw TExceptionValidacao(u"Digite o contato !"_s);
    if (Vazio(BtnEd_Departamento))
        throw TExceptionValidacao(u"Indique um departamento !"_s);
    if (Mmo_Observacao->toPlainText().trimmed().isEmpty())
        throw TExceptionValidacao(u"Digite uma observação !"_s);
    GravarTarefa();
    SetModalResult(mrOk);
}

// The task takes the responsible's own department when a responsible is given.
void TfOtr_AdicionarTarefaSuporte::GravarTarefa()
{
    const std::unique_ptr<TCad_TarefaSuporte> tarefa(TBaseSistema::Create<TCad_TarefaSuporte>(nullptr));
    tarefa->Incluir();
    const auto campo = [&tarefa](const char *pNome) { return tarefa->Campo(QString::fromLatin1(pNome)); };
    campo("FK_DEPARTAMENTO")->SetAsInteger(BtnEd_Departamento->text().trimmed().toInt());
    if (!Vazio(BtnEd_Responsavel))
        campo("FK_RESPONSAVEL")->SetAsInteger(BtnEd_Responsavel->text().trimmed().toInt());
    campo("FK_EMPRESA")->SetAsInteger(FEmpresa);
    if (FGrupo != 0)
        campo("FK_GRUPO")->SetAsInteger(FGrupo);
    campo("CONTATO_CLIENTE")->SetAsString(Ed_Contato->text());
    campo("DESCRICAO")->SetAsString(TFimDeLinha::Gravavel(Mmo_Observacao->toPlainText()));
    campo("ASSUNTO")->SetAsString(Ed_Assunto->text());
    if (!Vazio(BtnEd_Arquivo))
        tarefa->NewFile(BtnEd_Arquivo->text().trimmed());
    tarefa->Gravar();
    tarefa->SendToDB();
}
