#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QHash>
#include <QMetaProperty>

namespace {

constexpr int kFaseLinkCalendario = 20;
constexpr int kFaseLinkTelefone = 21;
constexpr int kFaseLinkRegistro = 22;
constexpr int kFaseLinkRastreio = 23;
const QString kMascaraData = QStringLiteral("99/99/9999;1; ");
const QStringList kMascarasTelefone
    = { QStringLiteral("!(99) 999999999;1; "), QStringLiteral("!(99)99999-9999;1; ") };

using THandler = TPN_Interface::TSetFieldHandler;

// The kit class each handler binds; the roles the kit does not have bind nothing.
const QMetaObject *ClasseDoHandler(THandler pHandler)
{
    switch (pHandler) {
    case THandler::sfRzDBComboBox:
    case THandler::sfDBComboBox:
        return &TPNComboBox::staticMetaObject;
    case THandler::sfRzDBEdit:
    case THandler::sfDBEdit:
        return &TPNEdit::staticMetaObject;
    case THandler::sfRzDBButtonEdit:
        return &TPNButtonEdit::staticMetaObject;
    case THandler::sfRzDBNumericEdit:
        return &TPNNumericEdit::staticMetaObject;
    case THandler::sfRzDBMemo:
    case THandler::sfDBMemo:
        return &TPNMemo::staticMetaObject;
    case THandler::sfRzDBCheckBox:
    case THandler::sfDBCheckBox:
        return &TPNCheckBox::staticMetaObject;
    case THandler::sfRzDBLabel:
    case THandler::sfDBText:
        return &TPNLabel::staticMetaObject;
    case THandler::sfRzDBDateTimeEdit:
        return &TPNDateEdit::staticMetaObject;
    case THandler::sfDBGrid:
        return &TPNGrid::staticMetaObject;
    case THandler::sfDBImage:
        return &TPNImage::staticMetaObject;
    default:
        return nullptr;
    }
}

bool Herda(const QMetaObject *pClasse, const QMetaObject *pBase)
{
    for (const QMetaObject *classe = pClasse; classe; classe = classe->superClass())
        if (classe == pBase)
            return true;
    return false;
}

QHash<const QMetaObject *, QList<THandler>> &CacheHandlers()
{
    static QHash<const QMetaObject *, QList<THandler>> cache;
    return cache;
}

QHash<QString, TPN_Interface::TLookupCacheInfo> &CacheLookups()
{
    static QHash<QString, TPN_Interface::TLookupCacheInfo> cache;
    return cache;
}

QList<THandler> HandlersDe(const QObject *pComponent)
{
    auto &cache = CacheHandlers();
    const QMetaObject *classe = pComponent->metaObject();
    auto encontrado = cache.constFind(classe);
    if (encontrado != cache.constEnd())
        return *encontrado;
    QList<THandler> handlers;
    for (int h = 0; h <= int(THandler::sfDBCheckBox); ++h)
        if (const QMetaObject *base = ClasseDoHandler(THandler(h)); base && Herda(classe, base))
            handlers << THandler(h);
    cache.insert(classe, handlers);
    return handlers;
}

QString ErroInterno(const QString &pLinha)
{
    return QStringLiteral("Erro Interno: Contate A Norvia Sistemas.\r") + pLinha;
}

TPN_Interface::TLinksSetField &Links()
{
    static TPN_Interface::TLinksSetField links;
    return links;
}

// The link a factory made gets the screen's set-up and joins its auxiliaries.
void AcolherLink(QObject *pLink, QObject *pControle, int pFase)
{
    if (!pLink)
        return;
    TPN_Interface::SetupNovoDecorador(pLink);
    TPN_Interface::RegistrarAuxiliar(pLink, TPN_Interface::ContextoDe(pControle));
    TPN_Interface::MarcarFase(pControle, TPN_Interface::ContextoDe(pControle), pFase);
}

void LinksDoEdit(TPNEdit *pEdit, const TField *pField)
{
    if (!pField)
        return;
    TSetupContext *contexto = TPN_Interface::ContextoDe(pEdit);
    if (pField->EditMask() == kMascaraData && Links().CriarCalendario
        && !TPN_Interface::FaseJaExecutada(pEdit, contexto, kFaseLinkCalendario))
        AcolherLink(Links().CriarCalendario(pEdit), pEdit, kFaseLinkCalendario);
    if (kMascarasTelefone.contains(pField->EditMask()) && Links().CriarTelefone
        && !TPN_Interface::FaseJaExecutada(pEdit, contexto, kFaseLinkTelefone))
        AcolherLink(Links().CriarTelefone(pEdit), pEdit, kFaseLinkTelefone);
}

// The link icon sits at the label's right end, where a right-justified text would run under it.
void JustificarAEsquerda(TPNLabel *pLabel, TField *pField)
{
    pLabel->setAlignment((pLabel->alignment() & ~Qt::AlignRight) | Qt::AlignLeft);
    if (pField && pField->Alignment() == TAlignment::taRightJustify)
        pField->SetAlignment(TAlignment::taLeftJustify);
}

void LinksDoRotulo(TPNLabel *pLabel, TAbsDtSrc *pDtSrc, const QString &pField, bool pExibeLookup,
    const TPN_Interface::T_AbrirAnaliseCliente &pAbrirAnaliseCliente,
    const TPN_Interface::T_AbrirRastreio &pAbrirRastreio)
{
    TDataSet *dataSet = pDtSrc ? pDtSrc->DataSet() : nullptr;
    auto *registro = dataSet ? qobject_cast<TBaseSistema *>(dataSet->parent()) : nullptr;
    if (!pExibeLookup || !registro || !pLabel->isVisibleTo(pLabel->parentWidget())
        || !TPN_Interface::PermiteLinksDeRegistro())
        return;
    TPN_Interface::SetupInterface(pLabel);
    const TPN_Interface::TLookupCacheInfo lookup = TPN_Interface::LookupDoCampo(*registro, pField);
    TSetupContext *contexto = TPN_Interface::ContextoDe(pLabel);
    if (lookup.Encontrado && !TPN_Interface::FaseJaExecutada(pLabel, contexto, kFaseLinkRegistro)) {
        if (Links().CriarRegistro)
            AcolherLink(Links().CriarRegistro(pLabel, dataSet, lookup), pLabel, kFaseLinkRegistro);
        if (pAbrirAnaliseCliente && Links().CriarAnaliseCliente)
            AcolherLink(Links().CriarAnaliseCliente(pLabel, dataSet, lookup.FieldKey, pAbrirAnaliseCliente),
                pLabel, kFaseLinkRegistro);
        JustificarAEsquerda(pLabel, dataSet->FindField(pField));
    } else if (pAbrirRastreio && Links().CriarRastreio
        && !TPN_Interface::FaseJaExecutada(pLabel, contexto, kFaseLinkRastreio)) {
        AcolherLink(Links().CriarRastreio(pLabel, dataSet, lookup.FieldKey, pAbrirRastreio), pLabel,
            kFaseLinkRastreio);
        JustificarAEsquerda(pLabel, dataSet->FindField(pField));
    }
}

void LigarGrid(TPNGrid *pGrid, TAbsDtSrc *pDtSrc, const QStringList &pFields)
{
    TPNGridDataLink *link = nullptr;
    try {
        link = TPNGridDataLink::Ligar(pGrid, pDtSrc, pFields);
    } catch (const std::exception &) {
        throw Exception(ErroInterno(QStringLiteral("Problema na Atribuição de Campo no TDBGrid")));
    }
    QObject::disconnect(link, &TPNGridDataLink::TituloClicado, nullptr, nullptr);
    QObject::connect(link, &TPNGridDataLink::TituloClicado, pGrid,
        [pGrid](TField *pField) { TPN_Interface::DBGridTitleClick(pGrid, pField); });
}

// Published "DataSource" (a data source) and "DataField" (a text) of any other class.
bool LigarPorPropriedades(QObject *pComponent, TAbsDtSrc *pDtSrc, const QString &pField)
{
    const QMetaObject *classe = pComponent->metaObject();
    const int fonte = classe->indexOfProperty("DataSource");
    const int campo = classe->indexOfProperty("DataField");
    if (fonte < 0 || campo < 0)
        return false;
    const QMetaProperty propriedadeFonte = classe->property(fonte);
    const QMetaProperty propriedadeCampo = classe->property(campo);
    if (propriedadeCampo.metaType() != QMetaType::fromType<QString>()
        || propriedadeFonte.metaType() != QMetaType::fromType<TAbsDtSrc *>())
        return false;
    return propriedadeCampo.write(pComponent, pField)
        && propriedadeFonte.write(pComponent, QVariant::fromValue(pDtSrc));
}

void GarantirEdicao(TDataSet &pDataSet)
{
    if (pDataSet.State() == dsEdit || pDataSet.State() == dsInsert)
        return;
    if (pDataSet.IsEmpty())
        pDataSet.Insert();
    else
        pDataSet.Edit();
}

QString TextoDe(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

} // namespace

TCacheDespacho CacheDespachoBinding()
{
    return { [] { return CacheHandlers().size(); }, [] { CacheHandlers().clear(); } };
}

TCacheDespacho CacheLookupsBinding()
{
    return { [] { return CacheLookups().size(); }, [] { CacheLookups().clear(); } };
}

TPN_Interface::TLinksSetField &TPN_Interface::LinksSetField()
{
    return Links();
}

bool TPN_Interface::PermiteLinksDeRegistro()
{
    return SistemasComLinksDeRegistro().contains(SistemaAtual())
        && CopyrightAtual() == QLatin1String("NorviaGenerico");
}

QList<int> &TPN_Interface::SistemasComLinksDeRegistro()
{
    static QList<int> sistemas { 2001 };
    return sistemas;
}

TPN_Interface::TLookupCacheInfo TPN_Interface::LookupDoCampo(
    const TBaseSistema &pRegistro, const QString &pField)
{
    auto &cache = CacheLookups();
    const TAbsDefTabela &definicao = pRegistro.DefTabela();
    const QString chave = QStringList { QString::fromLatin1(pRegistro.metaObject()->className()),
        definicao.TableName, QString::number(definicao.FieldLookups->size()), pField.toUpper() }
                              .join(QLatin1Char('|'));
    auto encontrado = cache.constFind(chave);
    if (encontrado != cache.constEnd())
        return *encontrado;
    TLookupCacheInfo info;
    for (const TAbsLookups &lookup : std::as_const(*definicao.FieldLookups)) {
        for (const TAbsLookupsResult &resultado : lookup.LookupsResult) {
            if (resultado.FieldResult.compare(pField, Qt::CaseInsensitive) != 0)
                continue;
            info = { true, lookup.FieldKey, pField.toUpper(), lookup.LookupTable, resultado.LookupType };
            break;
        }
        if (info.Encontrado)
            break;
    }
    cache.insert(chave, info);
    return info;
}

void TPN_Interface::SetField(TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent,
    bool pExibeLookup, T_AbrirAnaliseCliente pAbrirAnaliseCliente, T_AbrirRastreio pAbrirRastreio)
{
    const QStringList campos = pFields;
    LoteDataSource(pDtSrc);
    const QString primeiro = campos.value(0);
    bool ligado = false;
    for (THandler handler : HandlersDe(pComponent)) {
        ligado = true;
        if (handler == THandler::sfDBGrid) {
            LigarGrid(static_cast<TPNGrid *>(pComponent), pDtSrc, campos);
            continue;
        }
        TPNFieldDataLink *link
            = TPNFieldDataLink::Ligar(static_cast<QWidget *>(pComponent), pDtSrc, primeiro);
        if (handler == THandler::sfRzDBEdit)
            LinksDoEdit(static_cast<TPNEdit *>(pComponent), link->Field());
        else if (handler == THandler::sfRzDBLabel)
            LinksDoRotulo(static_cast<TPNLabel *>(pComponent), pDtSrc, primeiro, pExibeLookup,
                pAbrirAnaliseCliente, pAbrirRastreio);
    }
    if (!ligado)
        ligado = LigarPorPropriedades(pComponent, pDtSrc, primeiro);
    if (!ligado)
        throw Exception(ErroInterno(QStringLiteral("Classe de componente: '%1'\rNão Cadastrada no Sistema.")
                                        .arg(QString::fromLatin1(pComponent->metaObject()->className()))));
}

void TPN_Interface::SetValue(QObject *Sender, const Variant &pValue)
{
    // A bound edit or memo takes the value through its field, which the link then shows.
    QWidget *ligado = qobject_cast<QLineEdit *>(Sender);
    if (!ligado)
        ligado = qobject_cast<QPlainTextEdit *>(Sender);
    if (ligado && TPNFieldDataLink::De(ligado)) {
        TPNFieldDataLink *link = TPNFieldDataLink::De(ligado);
        if (TDataSet *dataSet = link->DataSet()) {
            GarantirEdicao(*dataSet);
            dataSet->FieldByName(link->FieldName()).SetAsVariant(pValue);
        }
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(Sender)) {
        edit->setText(TextoDe(pValue));
        return;
    }
    if (auto *rotulo = qobject_cast<QLabel *>(Sender)) {
        rotulo->setText(TextoDe(pValue));
        return;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(Sender)) {
        memo->setPlainText(TextoDe(pValue));
        return;
    }
    throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
}

void TPN_Interface::SetValue(TField &Sender, const Variant &pValue)
{
    GarantirEdicao(*Sender.DataSet());
    Variant valor = pValue;
    if (valor.Value().typeId() == QMetaType::QString && valor.Value().toString().isEmpty())
        valor = Variant::Null();
    if (!(Sender.AsVariant() == valor))
        Sender.SetAsVariant(valor);
}
