#include "customers/TfCns_ObservacaoModulos.h"

#include "core/TExceptions.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QPointer<TfCns_ObservacaoModulos> fCns_ObservacaoModulos;

TfCns_ObservacaoModulos::TfCns_ObservacaoModulos(QWidget *pParent)
    : TModalEscurecer(pParent)
{
    setObjectName(u"fCns_ObservacaoModulos"_s);
    SetCaption(u"Informações do Módulo (ESC - Sair)"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    resize(640, 420);
    Grd_Modulos = Criar<TPNGrid>(u"Grd_Modulos"_s);
    Grd_Modulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Modulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(this))->addWidget(Grd_Modulos);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    TPN_Interface::SetupInterface(this);
    fCns_ObservacaoModulos = this;
}

TfCns_ObservacaoModulos::~TfCns_ObservacaoModulos() = default;

void TfCns_ObservacaoModulos::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

QList<QPair<QString, QString>> TfCns_ObservacaoModulos::Membros(const QString &pConfiguracao)
{
    const nlohmann::ordered_json json
        = nlohmann::ordered_json::parse(pConfiguracao.toStdString(), nullptr, /*allow_exceptions*/ false);
    // A text that is no JSON object has nothing to list, whichever way it fails.
    if (json.is_discarded() || !json.is_object())
        throw TExceptionValidacao(u"Json em formato incorreto!"_s);
    QList<QPair<QString, QString>> membros;
    for (const auto &[nome, valor] : json.items())
        membros.append({ QString::fromStdString(nome),
            QString::fromStdString(valor.is_string() ? valor.get<std::string>() : valor.dump()) });
    return membros;
}

void TfCns_ObservacaoModulos::CarregaDados(int pId)
{
    FDados = new TAbsMemDataSet(this);
    FDados->FieldDefs().Add(u"DESCRICAO"_s, ftString, 1000);
    FDados->FieldDefs().Add(u"VALOR"_s, ftString, 1000);
    FDados->CreateDataSet();
    FDtSrc = new TAbsDtSrc(this);
    FDtSrc->SetDataSet(FDados);
    TPN_Interface::SetField(FDtSrc, { u"DESCRICAO"_s, u"VALOR"_s }, Grd_Modulos);
    TPNGridDataLink::De(Grd_Modulos)
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Descrição"_s, 250 }, { u"VALOR"_s, u"Valor"_s, 350 } });
    FCns_Modulos = TBasePesquisa::Create<TCns_ClienteModulos>(this);
    FCns_Modulos->FID = pId;
    FCns_Modulos->Abrir();
    const QString configuracao = FCns_Modulos->DtSet()->IsEmpty()
        ? QString()
        : FCns_Modulos->DtSet()->FieldByName(u"CONFIGURACAO_MODULO"_s).AsString();
    for (const auto &[nome, valor] : Membros(configuracao)) {
        FDados->Append();
        FDados->FieldByName(u"DESCRICAO"_s).SetAsString(nome);
        FDados->FieldByName(u"VALOR"_s).SetAsString(valor);
        FDados->Post();
    }
    FDados->First();
}
